#pragma once

#include "models/channel.h"

#include <QByteArray>
#include <QHash>
#include <QVariant>

// What a poster cell reads of the entry it shows, shared by every poster model (home rows and
// grids, the category screen) so the cells can be one component.
namespace PosterRoles {

enum Role {
    NameRole = Qt::UserRole + 1,
    // Where the picture comes from; empty for the placeholder.
    ImageUrlRole,
    // A live channel's guide logo, shown whole on white instead of cropped.
    ImageWholeRole,
};

QVariant data(const Channel &entry, int role);
QHash<int, QByteArray> names();

} // namespace PosterRoles
