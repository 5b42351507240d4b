#pragma once

#include "models/playlist.h"
#include "providers/catalogue_index.h"
#include "services/xtream_service.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <functional>
#include <optional>

// Everything the catalogue state shows for one account, read and indexed off the UI thread.
struct CatalogueSnapshot
{
    ChannelList channels = emptyChannelList();
    ChannelList movies = emptyChannelList();
    ChannelList series = emptyChannelList();
    QStringList groups;
    HiddenCategories hiddenCategories;
    ChannelIndex index;
    VisibleViews views;
};

// The account's entries by content type, in their stored order.
struct CatalogueLists
{
    ChannelList channels = emptyChannelList();
    ChannelList movies = emptyChannelList();
    ChannelList series = emptyChannelList();
    // The movies' variant keys in their order, when they were worked out along the way.
    QStringList movieVariantKeys;
    // Lists just downloaded: the hidden categories their store read, and the store itself, which
    // may still be writing their rows while they are indexed.
    std::optional<QList<HiddenCategoryRow>> hiddenCategories;
    QFuture<void> stored = QtFuture::makeReadyFuture();
};

namespace CatalogueLoader {

// Reads the account's stored catalogue and builds its indexes and views.
QCoro::Task<CatalogueSnapshot> load(qint64 playlistId);
// The same from the account's entries already read, by content type.
QCoro::Task<CatalogueSnapshot> load(qint64 playlistId, QHash<QString, QList<Channel>> read);
// The same from the lists just downloaded, without reading them back; ends once they are stored.
QCoro::Task<CatalogueSnapshot> load(qint64 playlistId, CatalogueLists stored);

// The views of entries under a new set of hidden categories.
QCoro::Task<VisibleViews> buildViews(QStringList groups, ChannelList movies, ChannelList series,
                                     HiddenCategories hidden);

// Downloads live channels, movies and series (in that order, each completely) and only then
// replaces the stored catalogue in one transaction that keeps the favourite marks by stream id and
// sets the last download time. A failed download changes nothing stored. progress, when given,
// hears the sentence of each step as it starts ("Baixando canais…", ..., "Salvando…").
//
// With Lists::Strict (a re-download) the answers that would wipe stored data fail the download
// too: a list that is not an array, a category map that fails, and an empty list where entries of
// that type are stored. checkpoint runs after every wait and throws to stop before anything is
// stored. Gives back the entries as they are being stored, for load() without a read, as soon as the
// store has begun: their `stored` ends when it has.
using Progress = std::function<void(const QString &step)>;
QCoro::Task<CatalogueLists> downloadAndStore(Playlist playlist, XtreamService::Lists lists,
                                             std::function<void()> checkpoint, Progress progress = {});

} // namespace CatalogueLoader
