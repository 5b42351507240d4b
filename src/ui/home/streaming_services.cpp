/*
 * Sorts a catalogue's films and series by streaming service, going by the category names, and
 * offers the result to QML. The names in the maps given to setMaps are normalised once, then each
 * service of a fixed table collects the entries of the categories its keywords match, and services
 * left with nothing are dropped. The model keeps that list, so a row is a position among the
 * available services, not in the table.
 */
#include "ui/home/streaming_services.h"

#include "ui/home/poster_group_model.h"

#include <QQmlEngine>
#include <algorithm>

namespace StreamingServices {

const QList<Service> &all()
{
    static const QList<Service> services = [] {
        const auto service = [](const char *id, const char *name, QStringList keywords,
                                const char *tint = "") {
            // The id doubles as the logo's file name: "netflix" gives
            // "assets/images/streamings/netflix.png", so changing an id needs the picture renamed
            // too.
            return Service {QString::fromUtf8(id), QString::fromUtf8(name),
                            QStringLiteral("assets/images/streamings/%1.png").arg(QString::fromUtf8(id)),
                            std::move(keywords), QString::fromUtf8(tint)};
        };
        return QList<Service> {
            service("netflix", "Netflix", {"netflix"}),
            service("primevideo", "Prime Video", {"primevideo", "amazonprime"}),
            service("disneyplus", "Disney+", {"disneyplus", "disney"}),
            service("globoplay", "Globoplay", {"globoplay"}),
            service("max", "Max", {"hbomax", "max"}),
            service("paramountplus", "Paramount+", {"paramountplus", "paramount"}),
            service("appletvplus", "Apple TV+", {"appletvplus", "appletv"}),
            service("crunchyroll", "Crunchyroll", {"crunchyroll"}),
            service("brasilparalelo", "Brasil Paralelo", {"brasilparalelo"}, "black"),
            service("discoveryplus", "Discovery+", {"discoveryplus", "discovery"}),
            service("starz", "Starz", {"starz"}),
            service("viki", "Viki", {"viki", "rakutenviki"}),
        };
    }();
    return services;
}

QString normalize(const QString &categoryName)
{
    // Accents and other punctuation stay: "Séries HBO Max" becomes "sérieshbomax", which contains
    // "hbomax", and "FILMES | DISNEY+" becomes "filmes|disneyplus". A new keyword has to be
    // written in this same form to match.
    QString normalized = categoryName.toLower().replace(QLatin1Char('+'), QLatin1String("plus"));
    normalized.removeIf([](QChar c) { return c.isSpace() || c == u'-' || c == u'_'; });
    return normalized;
}

namespace {

bool matches(const QString &normalizedName, const Service &service)
{
    return std::any_of(service.keywords.cbegin(), service.keywords.cend(),
                       [&](const QString &keyword) { return normalizedName.contains(keyword); });
}

// normalizedNames must run parallel to map, as item i of one is the name of category i of the
// other. A category matching two services goes to both, and a title filed under two matching
// categories is collected twice, since nothing is deduplicated here.
QList<Channel> collect(const HomeCategories::CategoryMap &map, const QStringList &normalizedNames,
                       const Service &service)
{
    QList<Channel> entries;
    for (qsizetype i = 0; i < map.size(); ++i) {
        if (matches(normalizedNames.at(i), service))
            entries.append(*map.at(i).entries);
    }
    return entries;
}

QStringList normalizedNames(const HomeCategories::CategoryMap &map)
{
    QStringList names;
    names.reserve(map.size());
    for (const HomeCategories::Category &category : map)
        names.append(normalize(category.name));
    return names;
}

} // namespace

QList<Available> available(const HomeCategories::CategoryMap &movies,
                           const HomeCategories::CategoryMap &series)
{
    const QStringList movieNames = normalizedNames(movies);
    const QStringList seriesNames = normalizedNames(series);
    QList<Available> result;
    for (const Service &service : all()) {
        Available candidate {service, collect(movies, movieNames, service),
                             collect(series, seriesNames, service)};
        if (!candidate.films.isEmpty() || !candidate.series.isEmpty())
            result.append(std::move(candidate));
    }
    return result;
}

} // namespace StreamingServices

// Both poster models are children of this object and are deleted with it; they are filled once,
// here.
StreamingContent::StreamingContent(const StreamingServices::Available &service)
    : m_name(service.service.name)
    , m_logo(service.service.logo)
    , m_tint(service.service.tint)
    , m_films(new PosterGroupModel(this))
    , m_series(new PosterGroupModel(this))
{
    m_films->setPosters(PosterGroupModel::postersOf(service.films));
    m_series->setPosters(PosterGroupModel::postersOf(service.series));
}

void StreamingServiceModel::setMaps(HomeCategories::SharedHomeMaps maps)
{
    if (maps == m_maps)
        return;
    // Taken before the list is replaced, so that countChanged is emitted only for a different
    // size; new contents of equal size are announced by the reset alone. Null maps leave the model
    // empty.
    const qsizetype countBefore = m_available.size();
    beginResetModel();
    m_maps = std::move(maps);
    m_available = m_maps ? StreamingServices::available(m_maps->movies, m_maps->series)
                         : QList<StreamingServices::Available>();
    endResetModel();
    if (m_available.size() != countBefore)
        emit countChanged();
}

StreamingContent *StreamingServiceModel::content(int index) const
{
    if (index < 0 || index >= m_available.size())
        return nullptr;
    // The object has no parent, so JavaScript ownership lets the QML engine collect it once
    // nothing refers to it; every call builds a new one.
    auto *content = new StreamingContent(m_available.at(index));
    QQmlEngine::setObjectOwnership(content, QQmlEngine::JavaScriptOwnership);
    return content;
}

int StreamingServiceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant StreamingServiceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_available.size())
        return {};
    const StreamingServices::Service &service = m_available.at(index.row()).service;
    switch (role) {
    case NameRole:
        return service.name;
    case LogoRole:
        return service.logo;
    case TintRole:
        return service.tint;
    default:
        return {};
    }
}

QHash<int, QByteArray> StreamingServiceModel::roleNames() const
{
    return {{NameRole, "name"}, {LogoRole, "logo"}, {TintRole, "tint"}};
}
