/*
 * Asks the guide for the current programme whenever the name changes, and uses a counter to accept
 * only the answer to the latest question.
 */
#include "ui/live/programme_lookup.h"

#include "services/epg_service.h"

#include <QPointer>

void ProgrammeLookup::setChannelName(const QString &name)
{
    if (name == m_channelName)
        return;
    m_channelName = name;
    emit channelNameChanged();
    lookUp();
}

void ProgrammeLookup::lookUp()
{
    const quint64 generation = ++m_generation;
    m_title.clear();
    // An empty name is not looked up: it ends with no title and nothing pending.
    m_pending = !m_channelName.isEmpty();
    emit resultChanged();
    if (!m_pending)
        return;
    QPointer<ProgrammeLookup> self(this);
    EpgService::getCurrentProgram(m_channelName).then([self, generation](std::optional<QString> title) {
        // The answer may arrive after this object is gone or after a newer lookup has begun.
        if (!self || generation != self->m_generation)
            return;
        self->m_pending = false;
        self->m_title = title.value_or(QString());
        emit self->resultChanged();
    });
}
