#include "utils/live_channels.h"

#include "utils/adult_content.h"

QList<Channel> LiveChannels::search(const QList<Channel> &channels, const QString &text)
{
    QList<Channel> found;
    for (const Channel &channel : channels) {
        if (channel.name.contains(text, Qt::CaseInsensitive)
            && !AdultContent::isAdult(channel.groupTitle, channel.name))
            found.append(channel);
    }
    return found;
}
