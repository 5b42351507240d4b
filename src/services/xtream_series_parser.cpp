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

// A text field: absent or null gives none; another type fails.
std::optional<QString> optionalText(dom::object object, std::string_view key)
{
    const auto field = object[key];
    if (isAbsent(field))
        return std::nullopt;
    if (!field.is_string())
        throwWrongType(key, "um texto");
    return XtreamJson::text(field.get_string().value_unsafe());
}

// An integer read from the text form of a field; 0 when absent or not numeric.
int integerOf(dom::object object, std::string_view key)
{
    const auto field = object[key];
    if (field.error())
        return 0;
    bool ok = false;
    const int number = XtreamJson::textForm(field.value_unsafe()).toInt(&ok);
    return ok ? number : 0;
}

// An object field: absent or null counts as empty; another type fails.
std::optional<dom::object> optionalObject(dom::object object, std::string_view key)
{
    const auto field = object[key];
    if (isAbsent(field))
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
    for (const char *key : {"name", "cover", "plot", "cast", "director", "genre", "rating"})
        optionalText(*info, key);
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
        const int number = integerOf(season, "season_number");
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
    result.episodeNum = integerOf(episode, "episode_num");
    result.title = optionalText(episode, "title").value_or(QString());
    const QString extension = optionalText(episode, "container_extension").value_or(QString());
    const QString directSource = optionalText(episode, "direct_source").value_or(QString());
    result.directSource = !directSource.isEmpty()
        ? directSource
        : urls.episode(result.id, extension.isEmpty() ? QStringLiteral("mp4") : extension);
    if (const std::optional<dom::object> info = optionalObject(episode, "info")) {
        result.movieImage = optionalText(*info, "movie_image");
        result.plot = optionalText(*info, "plot");
        result.duration = optionalText(*info, "duration");
    }
    return result;
}

QMap<int, QList<XtreamEpisode>> readEpisodes(dom::object root, const XtreamUrls &urls)
{
    QMap<int, QList<XtreamEpisode>> episodes;
    const std::optional<dom::object> bySeason = optionalObject(root, "episodes");
    if (!bySeason)
        return episodes;
    // In the server's order: of two keys naming one season ("1", "01"), the later one wins.
    for (const dom::key_value_pair entry : *bySeason) {
        bool ok = false;
        const int season = XtreamJson::text(entry.key).toInt(&ok);
        dom::array elements;
        if (entry.value.get_array().get(elements))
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
        episodes.insert(ok ? season : 0, list);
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
