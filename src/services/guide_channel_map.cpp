/*
 * Finds a guide channel id by running the upper-cased name through an ordered rule table and
 * stopping at the first rule that holds. guideChannelId puts a mutex-guarded cache in front of
 * that scan, and guideLogoUrl builds on it, so both agree on which channel a name means. Rule
 * order is part of the result: moving a general pattern above a specific one changes the id.
 */
#include "services/guide_channel_map.h"

#include "app/app_config.h"

#include <QHash>
#include <QMutex>
#include <QStringView>

namespace {

// The two stricter modes keep "E!" from matching inside other words: "LIVE! TV" satisfies neither
// the Equals nor the StartsWith rule, while "E! HD" gives EET.
enum class Match { Contains, Equals, StartsWith };

// Rows of the table fill these fields by position, so the field order must stay as it is. Patterns
// have to be in upper case, since they are compared case-sensitively with an upper-cased name.
struct GuideRule
{
    const char16_t *pattern;
    const char *id;
    Match match = Match::Contains;
    // The rule does not hold when the name contains one of these.
    const char16_t *unless[2] = {};
};

// Tried in order against the upper-cased name. Longer names come before the names they contain
// ("SPORTV 2" before "SPORTV"); the short ones ("OFF", "SET", "BIS") match inside any word.
const GuideRule rules[] = {
    {u"GLOBO NEWS", "GLN"}, // 1
    {u"GLOBONEWS", "GLN"}, // 2
    {u"GLOBO", "GRD"}, // 3
    {u"GNT", "GNT"}, // 4
    {u"GLOOB", "GOB"}, // 5
    {u"MULTISHOW", "MSW"}, // 6
    {u"MEGAPIX", "MPX"}, // 7
    {u"SBT", "SBT"}, // 8
    {u"RECORD NEWS", "RCN"}, // 9
    {u"RECORD", "REC"}, // 10
    {u"BAND NEWS", "NEW"}, // 11
    {u"BAND SPORTS", "BSP"}, // 12
    {u"BANDSPORTS", "BSP"}, // 13
    {u"BAND SPORT", "BSP"}, // 14
    {u"BAND", "BAN"}, // 15
    {u"REDETV", "RTV"}, // 16
    {u"REDE TV", "RTV"}, // 17
    {u"TV CULTURA", "CUL"}, // 18
    {u"CULTURA", "CUL"}, // 19
    {u"TV GAZETA", "GAZ"}, // 20
    {u"GAZETA", "GAZ"}, // 21
    {u"CANAL BRASIL", "CBR"}, // 22
    {u"CANALBRASIL", "CBR"}, // 23
    {u"TV BRASIL", "TED"}, // 24
    {u"TVBRASIL", "TED"}, // 25
    {u"SPORTV 2", "SP2"}, // 26
    {u"SPORTV 3", "SP3"}, // 27
    {u"SPORTV", "SPO"}, // 28
    {u"ESPN BRASIL", "ESB"}, // 29
    {u"ESPN 5", "ES5"}, // 30
    {u"ESPN5", "ES5"}, // 31
    {u"ESPN 4", "ES4"}, // 32
    {u"ESPN4", "ES4"}, // 33
    {u"ESPN 3", "ES3"}, // 34
    {u"ESPN3", "ES3"}, // 35
    {u"ESPN 2", "ES2"}, // 36
    {u"ESPN2", "ES2"}, // 37
    {u"ESPN", "ESP"}, // 38
    {u"PREMIERE CLUBES", "121"}, // 39
    {u"PREMIERE", "121"}, // 40
    {u"COMBATE", "135"}, // 41
    {u"OFF", "OFF"}, // 42
    {u"TNT SERIES", "TNS"}, // 43
    {u"TNT SÉRIES", "TNS"}, // 44
    {u"TNT", "TNT"}, // 45
    {u"HBO 2", "HB2"}, // 46
    {u"HBO FAMILY", "HFA"}, // 47
    {u"HBO PLUS", "HPL"}, // 48
    {u"HBO+", "HPL"}, // 49
    {u"HBO", "HBO"}, // 50
    {u"TELECINE ACTION", "TC2"}, // 51
    {u"TELECINE FUN", "TC6"}, // 52
    {u"TELECINE CULT", "TC5"}, // 53
    {u"TELECINE PIPOCA", "TC4"}, // 54
    {u"TELECINE PREMIUM", "TC1"}, // 55
    {u"TELECINE TOUCH", "TC3"}, // 56
    {u"TELECINE", "TC1"}, // 57
    {u"CINEMAX", "MNX"}, // 58
    {u"PARAMOUNT", "PAR"}, // 59
    {u"STUDIO UNIVERSAL", "HAL"}, // 60
    {u"IGREJA UNIVERSAL", "C21"}, // 61
    {u"CANAL 21", "C21"}, // 62
    {u"UNIVERSAL", "USA"}, // 63
    {u"WARNER", "WBT"}, // 64
    {u"AMC", "MGM", Match::Contains, {u"SERIES", u"SÉRIES"}}, // 65
    {u"TCM", "TCM"}, // 66
    {u"AXN", "AXN"}, // 67
    {u"SPACE", "SPA"}, // 68
    {u"SONY", "SET"}, // 69
    {u"SET", "SET"}, // 70
    {u"DISCOVERY SCIENCE", "DSC"}, // 71
    {u"DISCOVERY TURBO", "DTU"}, // 72
    {u"DISCOVERY HOME", "HEA"}, // 73
    {u"HOME & HEALTH", "HEA"}, // 74
    {u"HOME AND HEALTH", "HEA"}, // 75
    {u"DISCOVERY WORLD", "DIW"}, // 76
    {u"DISCOVERY KIDS", "DIK"}, // 77
    {u"DISCOVERY THEATER", "DHD"}, // 78
    {u"DISCOVERY THEATRE", "DHD"}, // 79
    {u"DISCOVERY", "DIS"}, // 80
    {u"TLC", "TRV"}, // 81
    {u"ANIMAL PLANET", "APL"}, // 82
    {u"HISTORY", "HIS"}, // 83
    {u"TRAVEL BOX", "TRB"}, // 84
    {u"BBC", "BBC"}, // 85
    {u"CNN", "CNN"}, // 86
    {u"A&E", "MDO"}, // 87
    {u"A&AMP;E", "MDO"}, // 88: the escaped form of A&E, in upper case like the name
    {u"E! ENTERTAINMENT", "EET"}, // 89
    {u"E! ENTERTAIN", "EET"}, // 90
    {u"E!", "EET", Match::Equals}, // 91
    {u"E! ", "EET", Match::StartsWith}, // 92
    {u"LIFETIME", "ANX"}, // 93
    {u"BIS", "MSH"}, // 94
    {u"NICKELODEON", "NIC"}, // 95
    {u"NICK JR", "NIC"}, // 96
    {u"NICK", "NIC"}, // 97
    {u"DISNEY", "DNY"}, // 98
    {u"CARTOON", "CAR"}, // 99
    {u"TV ESCOLA", "ESC"}, // 100
    {u"TVESCOLA", "ESC"}, // 101
    {u"TV SENADO", "SEN"}, // 102
    {u"SENADO", "SEN"}, // 103
    {u"TV JUSTIÇA", "JUS"}, // 104
    {u"TV JUSTICA", "JUS"}, // 105
    {u"JUSTIÇA", "JUS"}, // 106
    {u"JUSTICA", "JUS"}, // 107
    {u"TV APARECIDA", "TAP"}, // 108
    {u"APARECIDA", "TAP"}, // 109
    {u"REDE VIDA", "VDA"}, // 110
    {u"REDEVIDA", "VDA"}, // 111
    {u"FUTURA", "FUT"}, // 112
    {u"CANAL FUTURA", "FUT"}, // 113
    {u"ARTE 1", "BQ5"}, // 114
    {u"ARTE1", "BQ5"}, // 115
    {u"TV5 MONDE", "TV5"}, // 116
    {u"TV5MONDE", "TV5"}, // 117
    {u"TV5", "TV5"}, // 118
    {u"CANAL DO BOI", "BOI"}, // 119
    {u"CANALDO BOI", "BOI"}, // 120
    {u"CANAL RURAL", "RUR"}, // 121
    {u"RURAL", "RUR", Match::Contains, {u"BOI"}}, // 122
};

bool holds(const GuideRule &rule, const QString &upperName)
{
    const QStringView pattern(rule.pattern);
    bool matched = false;
    switch (rule.match) {
    case Match::Contains:
        matched = upperName.contains(pattern);
        break;
    case Match::Equals:
        matched = upperName == pattern;
        break;
    case Match::StartsWith:
        matched = upperName.startsWith(pattern);
        break;
    }
    if (!matched)
        return false;
    // An exclusion ends this rule only, and the scan goes on with the next: "AMC SERIES" matches
    // the AMC pattern, is turned down by "SERIES" and meets no later rule that holds, so it gets
    // no id.
    for (const char16_t *excluded : rule.unless) {
        // Unused slots are null. Without the null check they would act as empty patterns, which
        // are found in any string, and a matching rule with a free slot would be rejected.
        if (excluded && upperName.contains(QStringView(excluded)))
            return false;
    }
    return true;
}

std::optional<QString> computeGuideChannelId(const QString &name)
{
    // Upper-casing keeps accents, which is why the table lists spellings such as "JUSTIÇA" and
    // "JUSTICA" separately.
    const QString upperName = name.toUpper();
    // "Sportv 2 HD" stops at the "SPORTV 2" row with SP2, while "Sportv2", lacking the space,
    // passes that row and gets SPO from "SPORTV".
    for (const GuideRule &rule : rules) {
        if (holds(rule, upperName))
            return QString::fromLatin1(rule.id);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> guideChannelId(const QString &name)
{
    // Screens ask for the same names over and over (every row, card and tile); the rules are
    // computed once per name. Guarded because models may be built on worker threads.
    static QMutex mutex;
    // Keyed by the name as given, so "Globo" and "GLOBO" take an entry each with the same id.
    // Nothing is evicted: the cache grows with the number of distinct names.
    static QHash<QString, std::optional<QString>> cache;
    // Held during the computation too, so two threads asking for the same new name do not both
    // scan the table. The returned copy is made before the lock is released.
    const QMutexLocker locker(&mutex);
    const auto cached = cache.constFind(name);
    // Tests for the entry, not for its value: a stored none is a valid answer and spares another
    // pass over the whole table.
    if (cached != cache.cend())
        return cached.value();
    return cache.insert(name, computeGuideChannelId(name)).value();
}

std::optional<QString> guideLogoUrl(const QString &name)
{
    const std::optional<QString> id = guideChannelId(name);
    if (!id)
        return std::nullopt;
    // The id is lower-cased for the path: "Globo News HD" gives GLN, and so
    // "/logos/gln.png?v5.1.0" after the base URL.
    return AppConfig::current().guideLogoBaseUrl + QLatin1String("/logos/") + id->toLower()
        + QLatin1String(".png?v5.1.0");
}
