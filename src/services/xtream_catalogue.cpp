#include "services/xtream_catalogue.h"

#include "services/xtream_json.h"
#include "utils/app_error.h"
#include "utils/logo_url.h"

#include <QDateTime>
#include <vector>

using namespace simdjson;
using XtreamCatalogue::Kind;

namespace {

QString listName(Kind kind)
{
    switch (kind) {
    case Kind::Live:
        return QStringLiteral("canais");
    case Kind::Movie:
        return QStringLiteral("filmes");
    case Kind::Series:
        return QStringLiteral("séries");
    }
    return {};
}

[[noreturn]] void throwInvalid(const QString &list, const QString &problem)
{
    throw AppException(QStringLiteral("A lista de %1 do servidor é inválida: %2.").arg(list, problem));
}

[[noreturn]] void throwNotText(const char *key, const QString &list)
{
    throwInvalid(list, QStringLiteral("o campo \"%1\" não é um texto").arg(QLatin1String(key)));
}

// A text the app only shows (a name): absent or null gives none; a number is read as its decimal
// text, as panels send either; any other type fails the whole list.
std::optional<QString> optionalText(ondemand::value value, const char *key, const QString &list)
{
    switch (value.type()) {
    case ondemand::json_type::string:
        return XtreamJson::text(value.get_string());
    case ondemand::json_type::number:
        return XtreamJson::textForm(value);
    case ondemand::json_type::null:
        value.is_null();
        return std::nullopt;
    default:
        throwNotText(key, list);
    }
}

// A path or address: absent, null or empty gives none; any type but text fails the whole list.
std::optional<QString> optionalPath(ondemand::value value, const char *key, const QString &list)
{
    switch (value.type()) {
    case ondemand::json_type::string: {
        const std::string_view path = value.get_string();
        return path.empty() ? std::nullopt : std::optional(XtreamJson::text(path));
    }
    case ondemand::json_type::null:
        value.is_null();
        return std::nullopt;
    default:
        throwNotText(key, list);
    }
}

// The text form of a field that counts as absent when null.
std::optional<QString> presentTextForm(ondemand::value value)
{
    if (value.type() == ondemand::json_type::null) {
        value.is_null();
        return std::nullopt;
    }
    return XtreamJson::textForm(value);
}

// Runs reserve with the number of elements and then fn on every element of a top-level array, each
// of which must be an object. A body that is valid JSON but not an array gives no calls. Knowing the
// count first spares a large list its repeated growth.
template<typename Reserve, typename Fn>
void forEachObject(const Http::Response &response, const QString &list, Reserve &&reserve, Fn &&fn)
{
    const XtreamJson::Utf8Body body(response);
    const padded_string_view json = body.view();
    ondemand::parser parser;
    try {
        ondemand::document document = parser.iterate(json);
        if (document.type() != ondemand::json_type::array) {
            dom::parser validator;
            if (validator.parse(json).error())
                XtreamJson::throwMalformed();
            return;
        }
        ondemand::array array = document.get_array();
        reserve(qsizetype(array.count_elements().value()));
        for (ondemand::value element : array) {
            if (element.type() != ondemand::json_type::object)
                throwInvalid(list, QStringLiteral("um item não é um objeto"));
            fn(element.get_object().value());
        }
    } catch (const simdjson_error &) {
        XtreamJson::throwMalformed();
    }
}

// The fields of one list element that the catalogue keeps. A repeated key keeps its last value.
struct RawEntry
{
    QString id;
    std::optional<QString> name;
    std::optional<QString> image;
    std::optional<QString> categoryId;
    std::optional<QString> firstCategoryId;
    std::optional<QString> extension;
    std::optional<QString> added;

    // "category_id" when present; else the first of a non-empty "category_ids"; else empty.
    QString extractCategoryId() const { return categoryId.value_or(firstCategoryId.value_or(QString())); }
};

RawEntry readEntry(Kind kind, ondemand::object object, const QString &list)
{
    RawEntry entry;
    const std::string_view idKey = kind == Kind::Series ? "series_id" : "stream_id";
    const std::string_view imageKey = kind == Kind::Series ? "cover" : "stream_icon";
    for (auto field : object) {
        const std::string_view key = field.unescaped_key();
        ondemand::value value = field.value();
        if (key == idKey) {
            entry.id = XtreamJson::textForm(value);
        } else if (key == "name") {
            entry.name = optionalText(value, "name", list);
        } else if (key == imageKey) {
            entry.image = optionalPath(value, imageKey.data(), list);
        } else if (key == "category_id") {
            entry.categoryId = presentTextForm(value);
        } else if (key == "category_ids" && kind != Kind::Series) {
            entry.firstCategoryId.reset();
            if (value.type() == ondemand::json_type::array) {
                for (ondemand::value first : value.get_array()) {
                    entry.firstCategoryId = XtreamJson::textForm(first);
                    break;
                }
            }
        } else if (key == "container_extension" && kind == Kind::Movie) {
            entry.extension = optionalPath(value, "container_extension", list);
        } else if (key == "added" && kind == Kind::Movie) {
            entry.added = presentTextForm(value);
        }
    }
    return entry;
}

// Local-time years by range of seconds: converting every entry through the time zone is slow, and
// a catalogue's dates fall into a few dozen years.
class YearLookup
{
public:
    int yearOf(qint64 seconds)
    {
        for (const Range &range : m_ranges) {
            if (seconds >= range.from && seconds < range.to)
                return range.year;
        }
        const int year = QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).date().year();
        const auto startOf
            = [](int y) { return QDateTime(QDate(y, 1, 1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch(); };
        m_ranges.push_back({startOf(year), startOf(year + 1), year});
        return year;
    }

private:
    struct Range
    {
        qint64 from;
        qint64 to;
        int year;
    };
    std::vector<Range> m_ranges;
};

// The movie's addedYear: the local calendar year of "added" read as seconds since 1970, when that
// parses as an integer of at least 1.
std::optional<int> yearOfAdded(const std::optional<QString> &added, YearLookup &years)
{
    if (!added)
        return std::nullopt;
    bool ok = false;
    const qint64 seconds = added->toLongLong(&ok);
    if (!ok || seconds < 1)
        return std::nullopt;
    return years.yearOf(seconds);
}

} // namespace

XtreamCatalogue::CategoryMap XtreamCatalogue::parseCategories(const Http::Response &response)
{
    CategoryMap categories;
    const QString list = QStringLiteral("categorias");
    const auto reserve = [&](qsizetype count) { categories.reserve(count); };
    forEachObject(response, list, reserve, [&](ondemand::object object) {
        QString id;
        QString name;
        for (auto field : object) {
            const std::string_view key = field.unescaped_key();
            ondemand::value value = field.value();
            if (key == "category_id")
                id = XtreamJson::textForm(value);
            else if (key == "category_name")
                name = optionalText(value, "category_name", list).value_or(QString());
        }
        categories.insert(id, name);
    });
    return categories;
}

QList<Channel> XtreamCatalogue::parseEntries(Kind kind, const Http::Response &response,
                                             const CategoryMap &categories, const XtreamUrls &urls,
                                             qint64 playlistId)
{
    static const QString unknownName = QStringLiteral("Unknown");
    static const QString defaultExtension = QStringLiteral("mp4");
    const QString list = listName(kind);
    YearLookup years;
    QList<Channel> entries;
    const auto reserve = [&](qsizetype count) { entries.reserve(count); };
    forEachObject(response, list, reserve, [&](ondemand::object object) {
        const RawEntry raw = readEntry(kind, object, list);
        Channel channel;
        channel.playlistId = playlistId;
        channel.streamId = raw.id;
        channel.name = raw.name.value_or(unknownName);
        const QString categoryId
            = kind == Kind::Series ? raw.categoryId.value_or(QString()) : raw.extractCategoryId();
        if (const auto found = categories.constFind(categoryId); found != categories.cend())
            channel.groupTitle = *found;
        switch (kind) {
        case Kind::Live:
            channel.logoUrl = sanitizeLogoUrl(raw.image);
            channel.streamUrl = urls.live(raw.id);
            channel.contentType = ContentType::live;
            break;
        case Kind::Movie: {
            channel.logoUrl = sanitizeLogoUrl(raw.image);
            const bool hasExtension = raw.extension && !raw.extension->isEmpty();
            channel.streamUrl = urls.movie(raw.id, hasExtension ? *raw.extension : defaultExtension);
            channel.contentType = ContentType::movie;
            channel.addedYear = yearOfAdded(raw.added, years);
            break;
        }
        case Kind::Series:
            channel.logoUrl = raw.image;
            channel.streamUrl = urls.seriesInfo(raw.id);
            channel.contentType = ContentType::series;
            break;
        }
        entries.append(std::move(channel));
    });
    return entries;
}
