#include "utils/live_channels.h"

#include "services/guide_channel_map.h"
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

LiveChannels::Logo LiveChannels::logoFor(const QString &name, const QString &ownLogoUrl)
{
    if (const std::optional<QString> guideLogo = guideLogoUrl(name))
        return {*guideLogo, true};
    return {ownLogoUrl, false};
}
