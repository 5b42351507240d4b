#pragma once

#include "models/channel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// What the stream information sheets of the detail pages show about each copy of a title.
namespace StreamInfo {

// One block per variant: {label, name, group ("—" when none), streamId, added ("" when unknown),
// url (maskPassword), active}.
QVariantList variantBlocks(const QList<Channel> &variants, const QStringList &labels, int selectedIndex,
                           const QString &password);

} // namespace StreamInfo
