#include "ui/qml_application.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QTest>

// Objects the views create asynchronously are built in slices while the event loop runs, with or
// without a window to pace them.
class TestIncubationPacer : public QObject
{
    Q_OBJECT

private slots:
    void asynchronousObjectsAreBuiltInSlices()
    {
        QQmlEngine engine;
        QmlApplication::prepare(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nItem { Repeater { model: 5000; Rectangle { width: index } } }",
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));

        QQmlIncubator incubator(QQmlIncubator::Asynchronous);
        component.create(incubator);
        QVERIFY(incubator.isLoading());
        QCoreApplication::processEvents();
        QVERIFY2(incubator.isLoading(), "one pass of the event loop builds one slice, not everything");
        QTRY_VERIFY(incubator.isReady());
        delete incubator.object();
    }
};

QTEST_MAIN(TestIncubationPacer)
#include "tst_incubation_pacer.moc"
