#include "ui/pen_press_watcher.h"
#include "ui/qml_application.h"

#include <QPointingDevice>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

// Lists scroll when dragged with the mouse (touch and trackpad arrive the same way) but not with a
// pen.
class TestScrollDevices : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;
    QQuickItem *m_list = nullptr;

    // A drag from y 180 up to y 40. With a pen, each press and release arrives first as a tablet
    // event and then, unaccepted, as the mouse event Qt makes of it.
    qreal dragAndReadScroll(const QPointingDevice *pen = nullptr)
    {
        const auto tablet = [&](QEvent::Type type, QPointF position, Qt::MouseButtons buttons) {
            QTabletEvent event(type, pen, position, m_view->mapToGlobal(position), buttons ? 1.0 : 0.0, 0, 0,
                               0, 0, 0, Qt::NoModifier, Qt::LeftButton, buttons);
            QCoreApplication::sendEvent(m_view.get(), &event);
        };
        if (pen)
            tablet(QEvent::TabletPress, {100, 180}, Qt::LeftButton);
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, QPoint(100, 180));
        for (int y = 170; y >= 40; y -= 10)
            QTest::mouseMove(m_view.get(), QPoint(100, y), 16);
        const qreal scrolled = m_list->property("contentY").toReal();
        if (pen)
            tablet(QEvent::TabletRelease, {100, 40}, Qt::NoButton);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, QPoint(100, 40));
        return scrolled;
    }

private slots:
    void init()
    {
        m_view = std::make_unique<QQuickView>();
        QmlApplication::prepare(*m_view->engine());
        QQmlComponent component(m_view->engine());
        component.setData(R"(import QtQuick
import Tuvora
DesktopListView {
    width: 200; height: 200
    model: 100
    delegate: Rectangle { width: 200; height: 40; color: index % 2 ? "black" : "white" }
})",
                          QUrl());
        m_list = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(m_list, qPrintable(component.errorString()));
        m_view->setContent(QUrl(), &component, m_list);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void mouseDragScrolls() { QVERIFY(dragAndReadScroll() > 50); }

    void penDragDoesNotScroll_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::newRow("stylus") << int(QInputDevice::DeviceType::Stylus);
        QTest::newRow("airbrush") << int(QInputDevice::DeviceType::Airbrush);
    }
    void penDragDoesNotScroll()
    {
        QFETCH(int, deviceType);
        const QPointingDevice pen(QStringLiteral("test pen"), 4242, QInputDevice::DeviceType(deviceType),
                                  QPointingDevice::PointerType::Pen, QInputDevice::Capability::Position, 1,
                                  1);
        QCOMPARE(dragAndReadScroll(&pen), 0);
        QVERIFY(!PenPressWatcher::instance().penDown());

        // The mouse scrolls again once the pen is lifted.
        QVERIFY(dragAndReadScroll() > 50);
    }
};

QTEST_MAIN(TestScrollDevices)
#include "tst_scroll_devices.moc"
