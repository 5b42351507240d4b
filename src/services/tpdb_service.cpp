/*
 * Turns raw catalogue titles into searches against the TPDB scene API, and reads studio,
 * categories and quality out of such titles by substring matching. A lookup runs from
 * searchContent, which checks the key and cleans the title, to _searchByType, which sends the
 * request and builds a scene from the first result. Detection works on the uncleaned title, folded
 * to the same case as the list it is compared with. The word lists and the key live in
 * function-local statics shared by all callers, and a key has to be set before a lookup can send
 * anything.
 */
#include "services/tpdb_service.h"

#include "app/app_config.h"
#include "services/net/http_client.h"
#include "services/net/uri_component.h"
#include "services/tmdb_service.h"
#include "utils/substring_set.h"
#include "utils/title_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

using namespace std::chrono_literals;

namespace {

// Both key accessors work on this one string. As a function-local static it is built on first use,
// so a call made while other static objects are still being initialised finds it constructed.
QString &storedApiKey()
{
    static QString key;
    return key;
}

// A free function because QString::toLower is a member and cannot be stored in a FoldedNames::Fold
// pointer.
QString lowerCase(const QString &text)
{
    return text.toLower();
}

QString upperCase(const QString &text)
{
    return text.toUpper();
}

// The names of a constant list, and a matcher of their case-folded forms for a title folded alike.
struct FoldedNames
{
    using Fold = QString (*)(const QString &);

    // The fold has to be the one callers apply to the title: a list folded with lowerCase cannot
    // find its letters in an upper-cased title.
    FoldedNames(std::initializer_list<const char *> list, Fold fold)
        : names(namesOf(list))
        , folded(foldedNames(names, fold))
    {
    }
    static QStringList namesOf(std::initializer_list<const char *> list)
    {
        QStringList names;
        // Read as UTF-8 because of accented entries such as "Lésbica".
        for (const char *name : list)
            names.append(QString::fromUtf8(name));
        return names;
    }
    static QStringList foldedNames(const QStringList &names, Fold fold)
    {
        QStringList folded;
        for (const QString &name : names)
            folded.append(fold(name));
        return folded;
    }
    // The first name found in the folded title, in list order.
    std::optional<QString> firstIn(const QString &foldedTitle) const
    {
        // A position in the folded set is also the position in names, so the answer has the
        // spelling of the list, not that of the title.
        const int index = SubstringSet::first(folded.findIn(foldedTitle));
        return index < 0 ? std::nullopt : std::optional<QString>(names.at(index));
    }
    // Every name found in the folded title, in list order.
    QStringList allIn(const QString &foldedTitle) const
    {
        const SubstringSet::Found found = folded.findIn(foldedTitle);
        QStringList all;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (found.test(std::size_t(i)))
                all.append(names.at(i));
        }
        return all;
    }

    // Declared before folded on purpose: members are initialised in declaration order, and the
    // constructor builds folded from names. Both keep the same order and length, since an index
    // found in one is used in the other.
    QStringList names;
    SubstringSet folded;
};

const FoldedNames &categories()
{
    static const FoldedNames list {
        {"Lesbian",   "Lesbica", "Lésbica",     "Gay",          "Transgender", "Transexual", "Trans",
         "Hentai",    "JAV",     "BBW",         "MILF",         "Teen",        "Anal",       "POV",
         "Threesome", "Orgy",    "Interracial", "Asian",        "Ebony",       "Latina",     "Blonde",
         "Brunette",  "Redhead", "Amateur",     "Professional", "Fetish",      "BDSM",       "Softcore",
         "Hardcore",  "Vintage", "Creampie",    "Squirting"},
        lowerCase};
    return list;
}

// Compared with the upper-cased title, in this order.
const FoldedNames &qualities()
{
    static const FoldedNames list {{"4K", "2160p", "1080p", "720p", "480p", "HD", "SD"}, upperCase};
    return list;
}

// Several studios appear twice, with and without blanks; the first match wins.
const FoldedNames &studios()
{
    // clang-format off
    static const FoldedNames list {{
        "Brazzers", "Bangbros", "BangBros", "Reality Kings", "RealityKings", "Naughty America",
        "NaughtyAmerica", "Tushy", "Vixen", "Blacked", "Blackedraw", "Blacked Raw", "Team Skeet", "TeamSkeet",
        "FakeHub", "Fake Hub", "Fake Taxi", "FakeTaxi", "Public Agent", "PublicAgent", "PornHub", "Pornhub",
        "XVideos", "xHamster", "Mofos", "MofosNetwork", "Digital Playground", "DigitalPlayground",
        "Evil Angel", "EvilAngel", "Legal Porno", "LegalPorno", "Wicked Pictures", "Wicked", "Private",
        "Dorcel", "Marc Dorcel", "Jules Jordan", "JulesJordan", "Deeper", "Slayed", "TushyRaw", "Tushy Raw",
        "VixenPlus", "Vixen Plus", "Property Sex", "PropertySex", "Babes", "Twistys", "Passion-HD",
        "PassionHD", "Exotic4K", "Lubed", "Holed", "Tiny4K", "Pure Mature", "PureMature", "Moms Bang Teens",
        "MomsBangTeens", "Family Strokes", "FamilyStrokes", "Daughter Swap", "DaughterSwap", "Sis Loves Me",
        "SisLovesMe", "My Family Pies", "MyFamilyPies", "Bellesa", "Bellesa Films", "BellesaFilms", "Sex Art",
        "SexArt", "Met-Art", "MetArt", "Playboy", "Playboy Plus", "PlayboyPlus", "Penthouse", "PenthouseGold",
        "21 Sextury", "21Sextury", "21 Naturals", "21Naturals", "DDF Network", "DDFNetwork", "Fake Agent",
        "FakeAgent", "Female Agent", "FemaleAgent", "Casting Couch", "CastingCouch", "Backroom Casting Couch",
        "BackroomCastingCouch", "Exploited College Girls", "ExploitedCollegeGirls", "Girls Do Porn",
        "GirlsDoPorn", "Net Video Girls", "NetVideoGirls", "ATK Galleria", "ATKGalleria", "Nubile Films",
        "NubileFilms", "Nubiles", "NubilesPorn", "Teen Pies", "TeenPies", "Exxxtra Small", "ExxxtraSmall",
        "Spy Fam", "SpyFam", "Nanny Spy", "NannySpy", "POVD", "My Dirty Maid", "MyDirtyMaid", "Massage Rooms",
        "MassageRooms", "Dane Jones", "DaneJones", "Sexy Hub", "SexyHub", "Fitness Rooms", "FitnessRooms",
        "Viv Thomas", "VivThomas", "Girls Way", "GirlsWay", "All Girl Massage", "AllGirlMassage", "GirlGirl",
        "Lesbian X", "LesbianX", "Web Young", "WebYoung", "Mommys Girl", "MommysGirl", "Sweetheart Video",
        "SweetheartVideo", "Girlfriends Films", "GirlfriendsFilms", "MYLF", "MylfWood", "Free Use Milf",
        "FreeUseMilf", "Mom Drips", "MomDrips", "Perv Mom", "PervMom", "Filthy Family", "FilthyFamily",
        "Bad Milfs", "BadMilfs", "Bratty Sis", "BrattySis", "Step Siblings Caught", "StepSiblingsCaught",
        "Family Therapy", "FamilyTherapy", "Taboo Heat", "TabooHeat"},
        lowerCase};
    // clang-format on
    return list;
}

// Wider than the TMDB tag set: it also drops source, codec and frame-rate words such as "WEB-DL",
// "x265" and "60FPS". It shapes the search text only; quality detection reads the title before
// these words are removed.
const TitleText::TagSet &releaseTags()
{
    static const TitleText::TagSet tags {
        "4K",        "2160p", "1080p",  "720p",  "480p",     "HD",      "FHD",       "UHD",
        "SD",        "DUB",   "LEG",    "DUAL",  "NACIONAL", "DUBLADO", "LEGENDADO", "SUBBED",
        "SUBTITLED", "REMUX", "WEB-DL", "WEBDL", "WEBRip",   "BluRay",  "BRRip",     "DVDRip",
        "60FPS",     "30FPS", "HEVC",   "x264",  "x265",     "H264",    "H265"};
    return tags;
}

// The scene objects of a search answer: "data" as an array, or a single object as an array of one.
std::optional<QJsonArray> sceneList(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // The top level must be an object; a bare array counts as unusable even if it holds scenes.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue data = document.object().value(QLatin1String("data"));
    if (data.isArray())
        return data.toArray();
    if (data.isObject())
        return QJsonArray {data};
    // Reached when "data" is missing, null or a plain value. An empty array is returned above as a
    // present but empty list, so the caller has to test for both.
    return std::nullopt;
}

} // namespace

QString TpdbService::apiKey()
{
    return storedApiKey();
}

// Replaces the key for the whole process; setting an empty one turns lookups off again. A request
// already sent keeps the key it started with.
void TpdbService::setApiKey(const QString &key)
{
    storedApiKey() = key;
}

// The title is taken by value so that the coroutine owns its copy; the caller's string may be gone
// before the answer arrives.
QCoro::Task<std::optional<TpdbScene>> TpdbService::searchContent(QString title)
{
    if (apiKey().isEmpty())
        co_return std::nullopt;
    const QString query = cleanTitle(title);
    // A title made only of markers and release words, such as "XXX 1080p", cleans to nothing and
    // is not worth a request.
    if (query.isEmpty())
        co_return std::nullopt;
    co_return co_await _searchByType(query);
}

QCoro::Task<std::optional<TpdbScene>> TpdbService::_searchByType(QString query)
{
    // The query is encoded before it is joined to the address; a raw "&" or "#" in a title would
    // otherwise cut the q parameter short.
    const QUrl url(AppConfig::current().tpdbBaseUrl + QLatin1String("/scenes?q=")
                   + Http::encodeUriComponent(query));
    const Http::Headers headers {{"Authorization", "Bearer " + apiKey().toUtf8()},
                                 {"Accept", "application/json"}};
    // The await sits inside the try, so a failed transfer and an exception while reading the
    // answer both end as "no scene".
    try {
        // TPDB has no time-out of its own here: the HTTP client's general one applies.
        const Http::Response response = co_await Http::get(url, headers, 30s);
        if (response.status != 200)
            co_return std::nullopt;
        const std::optional<QJsonArray> scenes = sceneList(response.text().toUtf8());
        // Only the first result counts: if it is not an object the lookup gives none, without
        // trying later ones.
        if (!scenes || scenes->isEmpty() || !scenes->first().isObject())
            co_return std::nullopt;
        co_return TpdbScene::fromJson(scenes->first().toObject());
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

// The order of the steps matters. Brackets go first so that a marker standing behind a bracketed
// tag comes to the start of the text, the only place where it is recognised. "XXX: Foo 1080p"
// becomes "Foo 1080p" and then "Foo". Blanks are collapsed last, because the earlier removals can
// leave gaps.
QString TpdbService::cleanTitle(const QString &title)
{
    // Longer words stand before their own beginnings ("Adulto" before "Adult"): the first
    // alternative that fits wins, and the reverse order would leave a stray "o". The colon and
    // dash are optional, so "XXX Foo", "XXX: Foo" and "XXX - Foo" all give "Foo".
    static const QRegularExpression adultMarker(
        QStringLiteral("^\\s*(?:XXX|Adulto|Adult|Porno|Porn|Erotico|Erótico|Erotic|18\\+|\\+18|NSFW)\\s*:?"
                       "\\s*[-–—]?\\s*"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = title;
    TitleText::removeBracketedParts(text);
    text.remove(adultMarker);
    releaseTags().removeFrom(text);
    TitleText::replaceYears(text);
    return TitleText::collapseBlanks(text);
}

// List order decides, not position in the title: "Foo HD 1080p" gives "1080p", because it is
// listed before "HD". As a substring match, "FHD" alone gives "HD".
std::optional<QString> TpdbService::detectQuality(const QString &title)
{
    return qualities().firstIn(title.toUpper());
}

// Overlapping names are reported side by side: "transexual" yields both "Transexual" and "Trans".
QStringList TpdbService::detectCategories(const QString &title)
{
    return categories().allIn(title.toLower());
}

std::optional<QString> TpdbService::detectStudio(const QString &title)
{
    return studios().firstIn(title.toLower());
}

// Gives the same values as the three separate calls, but lower-cases the title once for both
// studio and categories.
TpdbService::FilterTags TpdbService::detectFilterTags(const QString &title)
{
    const QString lower = title.toLower();
    // The values are matched to the fields by position. Studio and quality have the same type, so
    // swapping them would still compile.
    return FilterTags {studios().firstIn(lower), categories().allIn(lower),
                       qualities().firstIn(title.toUpper())};
}

Channel TpdbService::bestChannelForLookup(const QList<Channel> &variants)
{
    // Unlike the TMDB rule, titles made of a year get no special treatment.
    return TmdbService::firstWithLogo(variants);
}

// Labels come back in the order of the variants, and equal ones are numbered: two untagged copies
// and a 4K one give "HD 1", "HD 2" and "4K".
QStringList TpdbService::buildVariantLabels(const QList<Channel> &variants)
{
    return TmdbService::buildVariantLabels(variants);
}
