#pragma once

#include "models/channel.h"

#include <QList>
#include <QString>

// Rules the live TV screens share for a list of live channels.
namespace LiveChannels {

// The channels whose name contains text (ignoring case), in catalogue order, never an adult
// one. Runs over the whole account, so hidden groups are searched too.
QList<Channel> search(const QList<Channel> &channels, const QString &text);

// Where a channel's picture comes from: the guide's clean logo when the guide knows the channel,
// otherwise the channel's own logo; an empty url means the TV icon.
struct Logo
{
    QString url;
    bool fromGuide = false;
};
Logo logoFor(const QString &name, const QString &ownLogoUrl);
// The picture of any catalogue entry on a poster: a live channel's as logoFor gives it, any other
// entry's own logo.
Logo posterFor(const Channel &entry);

} // namespace LiveChannels
