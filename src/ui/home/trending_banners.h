#pragma once

#include "models/channel.h"
#include "models/tmdb_trending_item.h"
#include "ui/home/home_categories.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The trending titles of the week (or the popular children's titles) that the catalogue holds.
namespace TrendingBanners {

struct Banner
{
    TmdbTrendingItem item;
    // Never empty: the catalogue's copies of the title.
    QList<Channel> entries;
    bool series = false;
};

// One banner per item, in TMDB's order, whose title (or else original title) finds entries in
// titles that pass keep and carry a year no more than two years from the item's release (a title
// that is itself a year, or an item without a date, takes any year; an entry without a year never
// matches).
QList<Banner> build(const HomeCategories::TitleIndex &titles, const QList<TmdbTrendingItem> &items,
                    bool series, const std::function<bool(const Channel &)> &keep = {});

// The year of a release date: its first four characters as a number, or none.
std::optional<int> releaseYear(const std::optional<QString> &releaseDate);

} // namespace TrendingBanners

// The banner carousel's pages.
class BannerListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by HomeTabController.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, OverviewRole, RatingRole, PosterUrlRole, BackdropUrlRole };

    using QAbstractListModel::QAbstractListModel;

    // The same number of banners updates the pages in place, so the carousel keeps its page.
    void setBanners(QList<TrendingBanners::Banner> banners);
    int count() const { return int(m_banners.size()); }
    // The page opening banner index leads to in the application's catalogue (see HomeOpening).
    Q_INVOKABLE QVariantMap openTarget(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<TrendingBanners::Banner> m_banners;
};
