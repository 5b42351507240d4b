#pragma once

#include <QObject>
#include <QQmlIncubationController>
#include <QTimer>

// Builds the QML objects created asynchronously (delegates entering a view's cache, asynchronous
// loaders) in short slices between the event loop's other work. Qt Quick's own controller gives
// each slice 10 ms when the scene is drawn on the UI thread, which with a frame's own work makes
// frames of 15 ms and more while a page scrolls.
class IncubationPacer : public QObject, public QQmlIncubationController
{
public:
    static constexpr int sliceMs = 3;
    static constexpr int pauseMs = 5;

    explicit IncubationPacer(QObject *parent = nullptr);

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    QTimer m_slices;
};
