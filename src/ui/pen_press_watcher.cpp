/*
 * Watches the pointer events of the whole application and keeps one flag for whether a pen is
 * down. The filter reads the device of each event, sets the flag on a begin event and clears it on
 * an end event. C++ and QML share the same instance, which is made on first use.
 */
#include "ui/pen_press_watcher.h"

#include <QCoreApplication>
#include <QPointerEvent>

namespace {
bool isPen(const QInputDevice *device)
{
    if (!device)
        return false;
    switch (device->type()) {
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
    case QInputDevice::DeviceType::Puck:
        return true;
    default:
        return false;
    }
}
} // namespace

PenPressWatcher::PenPressWatcher()
    : QObject(QCoreApplication::instance())
{
    // A filter on the application object sees events before their receivers do, so the application
    // must exist before the first instance() call.
    QCoreApplication::instance()->installEventFilter(this);
}

PenPressWatcher &PenPressWatcher::instance()
{
    static PenPressWatcher *watcher = new PenPressWatcher;
    return *watcher;
}

PenPressWatcher *PenPressWatcher::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take ownership of the shared object and delete it.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

bool PenPressWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->isPointerEvent()) {
        const auto *pointerEvent = static_cast<const QPointerEvent *>(event);
        if (isPen(pointerEvent->device())) {
            if (pointerEvent->isBeginEvent())
                setPenDown(true);
            else if (pointerEvent->isEndEvent())
                setPenDown(false);
        }
    }
    // The event is only observed; the base class lets it go on to its receiver.
    return QObject::eventFilter(watched, event);
}

void PenPressWatcher::setPenDown(bool down)
{
    if (m_penDown == down)
        return;
    m_penDown = down;
    emit penDownChanged();
}
