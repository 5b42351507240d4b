#pragma once

#include <QString>
#include <optional>

// Decides from a catalogue entry's group and title whether it is adult content, so that every
// screen can keep such entries apart.
class AdultContent
{
public:
    // True when the group contains an adult keyword anywhere (also inside longer words, so
    // "Canal Brasil" counts through "anal").
    static bool isAdultCategory(const std::optional<QString> &group);
    // True when the title carries one of the adult markers ("[xxx]", "brazzers", ...).
    static bool isAdultName(const QString &name);
    static bool isAdult(const std::optional<QString> &group, const QString &name);
};
