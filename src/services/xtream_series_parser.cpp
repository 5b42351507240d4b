#include "services/xtream_series_parser.h"

#include "services/xtream_json.h"
#include "utils/app_error.h"

#include <algorithm>

using namespace simdjson;

namespace {

[[noreturn]] void throwInvalid(const QString &problem)
{
    throw AppException(
        QStringLiteral("As informações da série enviadas pelo servidor são inválidas: %1.").arg(problem));
}

[[noreturn]] void throwWrongType(std::string_view key, const char *expected)
{
    throwInvalid(
        QStringLiteral("o campo \"%1\" não é %2").arg(XtreamJson::text(key), QLatin1String(expected)));
}

bool isAbsent(const simdjson_result<dom::element> &field)
{
    return field.error() == NO_SUCH_FIELD || (!field.error() && field.value_unsafe().is_null());
}

bool isEmptyArray(const simdjson_result<dom::element> &field)
{
    dom::array elements;
    return !field.get_array().get(elements) && elements.size() == 0;
}

// A text the app only shows (a name, a plot, a rating): absent or null gives none; a number is read
// as its decimal text, as panels send either; another type fails.
std::optional<QString> optionalText(dom::object object, std::string_view key)
{
    const auto field = object[key];
    if (isAbsent(field))
        return std::nullopt;
    if (field.is_string())
        return XtreamJson::text(field.get_string().value_unsafe());
    if (field.is_number())
        return XtreamJson::textForm(field.value_unsafe());
    throwWrongType(key, "um texto");
}

// A path or address: absent, null or empty gives none; another type than text fails.
std::optional<QString> optionalPath(dom::object object, std::string_view key)
{
    const auto field = object[key];
    if (isAbsent(field))
        return std::nullopt;
    if (!field.is_string())
        throwWrongType(key, "um texto");
    const std::string_view path = field.get_string().value_unsafe();
    if (path.empty())
        return std::nullopt;
    return XtreamJson::text(path);
}

// An integer read from the text form of a field; none when absent or not numeric.
std::optional<int> optionalInteger(dom::object object, std::string_view key)
{
    const auto field = object[key];
    if (field.error())
        return std::nullopt;
    bool ok = false;
    const int number = XtreamJson::textForm(field.value_unsafe()).toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// An object field: absent, null or an empty array (how PHP writes an empty map) counts as empty;
// another type fails.
std::optional<dom::object> optionalObject(dom::object object, std::string_view key)
{
    const auto field = object[key];
    if (isAbsent(field) || isEmptyArray(field))
        return std::nullopt;
    if (!field.is_object())
        throwWrongType(key, "um objeto");
    return field.get_object().value_unsafe();
}

void checkInfo(dom::object root)
{
    const std::optional<dom::object> info = optionalObject(root, "info");
    if (!info)
        return;
    for (const char *key : {"name", "plot", "cast", "director", "genre", "rating"})
        optionalText(*info, key);
    optionalPath(*info, "cover");
    const auto backdrops = (*info)["backdrop_path"];
    if (!isAbsent(backdrops) && !backdrops.is_array())
        throwWrongType("backdrop_path", "uma lista");
}

QList<XtreamSeason> readSeasons(dom::object root)
{
    QList<XtreamSeason> seasons;
    const auto field = root["seasons"];
    if (isAbsent(field))
        return seasons;
    dom::array elements;
    if (field.get_array().get(elements))
        throwWrongType("seasons", "uma lista");
    for (dom::element element : elements) {
        if (!element.is_object())
            throwInvalid(QStringLiteral("uma temporada não é um objeto"));
        const dom::object season = element.get_object().value_unsafe();
        const int number = optionalInteger(season, "season_number").value_or(0);
        const QString name
            = optionalText(season, "name").value_or(QStringLiteral("Temporada %1").arg(number));
        if (number > 0)
            seasons.append(XtreamSeason {number, name});
    }
    std::stable_sort(seasons.begin(), seasons.end(), [](const XtreamSeason &a, const XtreamSeason &b) {
        return a.seasonNumber < b.seasonNumber;
    });
    return seasons;
}

XtreamEpisode readEpisode(dom::object episode, const XtreamUrls &urls)
{
    XtreamEpisode result;
    const auto id = episode["id"];
    result.id = id.error() ? QString() : XtreamJson::textForm(id.value_unsafe());
    result.episodeNum = optionalInteger(episode, "episode_num").value_or(0);
    result.title = optionalText(episode, "title").value_or(QString());
    const QString extension = optionalPath(episode, "container_extension").value_or(QStringLiteral("mp4"));
    const std::optional<QString> directSource = optionalPath(episode, "direct_source");
    result.directSource = directSource ? *directSource : urls.episode(result.id, extension);
    if (const std::optional<dom::object> info = optionalObject(episode, "info")) {
        result.movieImage = optionalPath(*info, "movie_image");
        result.plot = optionalText(*info, "plot");
        result.duration = optionalText(*info, "duration");
    }
    return result;
}

// One season's episodes, sorted by episode number.
QList<XtreamEpisode> readSeasonEpisodes(const dom::element &value, const XtreamUrls &urls)
{
    dom::array elements;
    if (value.get_array().get(elements))
        throwInvalid(QStringLiteral("os episódios de uma temporada não formam uma lista"));
    QList<XtreamEpisode> list;
    for (dom::element element : elements) {
        if (!element.is_object())
            throwInvalid(QStringLiteral("um episódio não é um objeto"));
        list.append(readEpisode(element.get_object().value_unsafe(), urls));
    }
    std::stable_sort(list.begin(), list.end(), [](const XtreamEpisode &a, const XtreamEpisode &b) {
        return a.episodeNum < b.episodeNum;
    });
    return list;
}

// The season a list of episodes sent by position belongs to: the first episode's own "season"
// when it has a numeric one.
std::optional<int> seasonOfEpisodes(const dom::element &value)
{
    dom::array elements;
    if (value.get_array().get(elements))
        return std::nullopt;
    for (dom::element element : elements) {
        if (element.is_object())
            return optionalInteger(element.get_object().value_unsafe(), "season");
        break;
    }
    return std::nullopt;
}

QMap<int, QList<XtreamEpisode>> readEpisodes(dom::object root, const XtreamUrls &urls)
{
    QMap<int, QList<XtreamEpisode>> episodes;
    // Panels whose seasons are numbered 1..n send the map as a list of lists (PHP writes such a map
    // as a list): each inner list is one season.
    dom::array bySeasonList;
    if (!root["episodes"].get_array().get(bySeasonList)) {
        int position = 0;
        for (dom::element seasonEpisodes : bySeasonList) {
            ++position;
            const int season = seasonOfEpisodes(seasonEpisodes).value_or(position);
            episodes.insert(season, readSeasonEpisodes(seasonEpisodes, urls));
        }
        return episodes;
    }
    const std::optional<dom::object> bySeason = optionalObject(root, "episodes");
    if (!bySeason)
        return episodes;
    // In the server's order: of two keys naming one season ("1", "01"), the later one wins.
    for (const dom::key_value_pair entry : *bySeason) {
        bool ok = false;
        const int season = XtreamJson::text(entry.key).toInt(&ok);
        episodes.insert(ok ? season : 0, readSeasonEpisodes(entry.value, urls));
    }
    return episodes;
}

} // namespace

XtreamSeriesInfo XtreamSeriesParser::parse(const Http::Response &response, const XtreamUrls &urls)
{
    const XtreamJson::Utf8Body body(response);
    const padded_string_view json = body.view();
    dom::parser parser;
    dom::element document;
    if (parser.parse(json).get(document))
        XtreamJson::throwMalformed();
    if (!document.is_object())
        throwInvalid(QStringLiteral("a resposta não é um objeto"));
    const dom::object root = document.get_object().value_unsafe();
    checkInfo(root);
    XtreamSeriesInfo info;
    info.seasons = readSeasons(root);
    info.episodes = readEpisodes(root, urls);
    return info;
}
