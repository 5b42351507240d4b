/*
 * Matches TMDB's trending items with the catalogue and shows the matches as a list model. build()
 * looks each item up by normalised title, falls back to the original title, filters by year and
 * drops items with no entries left. BannerListModel then serves the item's texts and pictures to
 * the view, while openTarget() works from the matched entries.
 */
#include "ui/home/trending_banners.h"

#include "services/tmdb_service.h"
#include "ui/app_state.h"
#include "ui/home/home_opening.h"

namespace TrendingBanners {
namespace {

QList<Channel> lookUp(const HomeCategories::TitleIndex &titles, const QString &title,
                      const std::function<bool(const Channel &)> &keep)
{
    // A missing title gives an empty list. found is a copy, so filtering it leaves the index
    // untouched.
    QList<Channel> found = titles.value(TmdbService::normalizeForGrouping(title));
    if (keep)
        found.removeIf([&](const Channel &entry) { return !keep(entry); });
    return found;
}

} // namespace

std::optional<int> releaseYear(const std::optional<QString> &releaseDate)
{
    // "2024-05-01" gives 2024; a shorter or non-numeric text gives no year, which build() takes as
    // fitting any entry that has one.
    if (!releaseDate || releaseDate->size() < 4)
        return std::nullopt;
    bool ok = false;
    const int year = releaseDate->left(4).toInt(&ok);
    return ok ? std::optional<int>(year) : std::nullopt;
}

QList<Banner> build(const HomeCategories::TitleIndex &titles, const QList<TmdbTrendingItem> &items,
                    bool series, const std::function<bool(const Channel &)> &keep)
{
    QList<Banner> banners;
    for (const TmdbTrendingItem &item : items) {
        QList<Channel> found = lookUp(titles, item.title, keep);
        // The original title is tried only when the title found nothing that passes keep, and only
        // if it normalises differently, as the same key would find the same entries. The year
        // filter comes later, so entries it removes do not lead to this second lookup.
        if (found.isEmpty() && item.originalTitle
            && TmdbService::normalizeForGrouping(*item.originalTitle)
                != TmdbService::normalizeForGrouping(item.title))
            found = lookUp(titles, *item.originalTitle, keep);
        const std::optional<int> year = releaseYear(item.releaseDate);
        found.removeIf([&](const Channel &entry) {
            const std::optional<int> entryYear = TmdbService::extractYear(entry.name);
            if (!entryYear)
                return true;
            // For an item of 2024, entries from 2022 to 2026 stay.
            return !(TmdbService::titleIsYear(entry.name) || !year || std::abs(*entryYear - *year) <= 2);
        });
        if (!found.isEmpty())
            banners.append({item, std::move(found), series});
    }
    return banners;
}

} // namespace TrendingBanners

void BannerListModel::setBanners(QList<TrendingBanners::Banner> banners)
{
    // The signal names no roles, so views reread all of them; replacing an empty list with an
    // empty one emits nothing.
    if (banners.size() == m_banners.size()) {
        m_banners = std::move(banners);
        if (!m_banners.isEmpty())
            emit dataChanged(index(0), index(count() - 1));
        return;
    }
    beginResetModel();
    m_banners = std::move(banners);
    endResetModel();
    emit countChanged();
}

QVariantMap BannerListModel::openTarget(int index) const
{
    if (index < 0 || index >= m_banners.size())
        return {};
    const TrendingBanners::Banner &banner = m_banners.at(index);
    return HomeOpening::forBanner(banner.entries, banner.series, AppState::playlistProvider());
}

int BannerListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant BannerListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_banners.size())
        return {};
    const TmdbTrendingItem &item = m_banners.at(index.row()).item;
    switch (role) {
    case TitleRole:
        return item.title;
    case OverviewRole:
        return item.overviewText();
    case RatingRole:
        return item.voteAverage;
    case PosterUrlRole:
        return item.posterUrl();
    case BackdropUrlRole:
        return item.backdropUrl();
    default:
        return {};
    }
}

QHash<int, QByteArray> BannerListModel::roleNames() const
{
    return {{TitleRole, "title"},
            {OverviewRole, "overview"},
            {RatingRole, "rating"},
            {PosterUrlRole, "posterUrl"},
            {BackdropUrlRole, "backdropUrl"}};
}
