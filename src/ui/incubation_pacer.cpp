#include "ui/incubation_pacer.h"

IncubationPacer::IncubationPacer(QObject *parent)
    : QObject(parent)
{
    // A pause between slices leaves the core to input, frames and the workers (a sign-in's store
    // runs while the screens build ahead).
    m_slices.setInterval(pauseMs);
    m_slices.setTimerType(Qt::PreciseTimer);
    connect(&m_slices, &QTimer::timeout, this, [this] {
        incubateFor(sliceMs);
        if (incubatingObjectCount() == 0)
            m_slices.stop();
    });
}

void IncubationPacer::incubatingObjectCountChanged(int count)
{
    if (count > 0 && !m_slices.isActive())
        m_slices.start();
}
