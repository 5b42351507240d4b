#pragma once

#include "models/channel.h"
#include "models/tpdb_scene.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Metadata for adult titles from the TPDB scene database, and the title helpers the adult screens
// use for their filters and variant selector. Lookups are never cached and never fail their
// caller: every failure is "no scene".
class TpdbService
{
public:
    // The API key, process-wide; empty at start. While it is empty no request is made at all.
    static QString apiKey();
    static void setApiKey(const QString &key);

    // The first scene TPDB finds for the cleaned title, or none.
    static QCoro::Task<std::optional<TpdbScene>> searchContent(QString title);

    // The title without tags, adult markers, quality and release words or a standing year.
    static QString cleanTitle(const QString &title);
    // The first of "4K", "2160p", "1080p", "720p", "480p", "HD", "SD" found anywhere in the title.
    static std::optional<QString> detectQuality(const QString &title);
    // Every known category name found in the title, in the order of the category list.
    static QStringList detectCategories(const QString &title);
    // The first known studio name found in the title.
    static std::optional<QString> detectStudio(const QString &title);
    // The three above at once, for a screen that reads them from thousands of titles.
    struct FilterTags
    {
        std::optional<QString> studio;
        QStringList categories;
        std::optional<QString> quality;
    };
    static FilterTags detectFilterTags(const QString &title);

    // The first variant with a logo, else the first one. `variants` is never empty.
    static Channel bestChannelForLookup(const QList<Channel> &variants);
    static QStringList buildVariantLabels(const QList<Channel> &variants);

private:
    static QCoro::Task<std::optional<TpdbScene>> _searchByType(QString query);
};
