/*
 * Hands the logo choice and the adult category test to the shared rules, packing the logo into a
 * map that QML can read.
 */
#include "ui/live/live_tv.h"

#include "utils/adult_content.h"
#include "utils/live_channels.h"

QVariantMap LiveTv::logoFor(const QString &name, const QString &ownLogoUrl)
{
    const LiveChannels::Logo logo = LiveChannels::logoFor(name, ownLogoUrl);
    return {{QStringLiteral("url"), logo.url}, {QStringLiteral("fromGuide"), logo.fromGuide}};
}

bool LiveTv::isAdultCategory(const QString &group)
{
    return AdultContent::isAdultCategory(group);
}
