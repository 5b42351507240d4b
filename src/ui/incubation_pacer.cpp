#include "ui/incubation_pacer.h"

IncubationPacer::IncubationPacer(QObject *parent)
    : QObject(parent)
{
    // A zero interval runs one slice per pass of the event loop, so input and frames take turns
    // with the building.
    m_slices.setInterval(0);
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
