#include "ui/qml_application.h"

#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTest>

// Every QML test gets the Tuvora module, its fonts and the network image provider, as the program
// does; preferences and caches go to the test locations.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QStandardPaths::setTestModeEnabled(true); }
    void qmlEngineAvailable(QQmlEngine *engine) { QmlApplication::prepare(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(tuvora_qml, Setup)

#include "main.moc"
