/*
 * Searches live channels by name and chooses the picture for a catalogue entry. A picture travels
 * with a flag saying whether its url came from the guide, and the poster rule hands live entries
 * to the channel rule while giving the others their own logo or an empty url.
 */
#include "utils/live_channels.h"

#include "models/content_type.h"
#include "services/guide_channel_map.h"
#include "utils/adult_content.h"

#include <QHash>

QList<Channel> LiveChannels::search(const QList<Channel> &channels, const QString &text)
{
    // A catalogue has few groups and many channels: each group's verdict is worked out once.
    QHash<QString, bool> adultGroups;
    const auto adultGroup = [&adultGroups](const std::optional<QString> &group) {
        const QString key = group.value_or(QString());
        auto verdict = adultGroups.constFind(key);
        if (verdict == adultGroups.cend())
            verdict = adultGroups.insert(key, AdultContent::isAdultCategory(group));
        return *verdict;
    };
    QList<Channel> found;
    for (const Channel &channel : channels) {
        // The name test comes first, so a group's verdict is worked out only once one of its
        // channels matches. An empty text matches every name.
        if (channel.name.contains(text, Qt::CaseInsensitive) && !adultGroup(channel.groupTitle)
            && !AdultContent::isAdultName(channel.name))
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

LiveChannels::Logo LiveChannels::posterFor(const Channel &entry)
{
    const QString ownLogoUrl = entry.logoUrl.value_or(QString());
    return entry.contentType == ContentType::live ? logoFor(entry.name, ownLogoUrl)
                                                  : Logo {ownLogoUrl, false};
}
