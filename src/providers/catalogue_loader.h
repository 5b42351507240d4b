#pragma once

#include "models/playlist.h"
#include "providers/catalogue_index.h"

#include <QCoro/QCoroTask>
#include <functional>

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

namespace CatalogueLoader {

// Reads the account's stored catalogue and builds its indexes and views.
QCoro::Task<CatalogueSnapshot> load(qint64 playlistId);

// The views of entries under a new set of hidden categories.
QCoro::Task<VisibleViews> buildViews(QStringList groups, ChannelList movies, ChannelList series,
                                     HiddenCategories hidden);

// Downloads live channels, movies and series (in that order, each completely) and only then
// replaces the stored catalogue in one transaction that keeps the favourite marks by stream id and
// sets the last download time. A failed download changes nothing stored. progress, when given,
// hears the sentence of each step as it starts ("Baixando canais…", ..., "Salvando…").
using Progress = std::function<void(const QString &step)>;
QCoro::Task<> downloadAndStore(Playlist playlist, Progress progress = {});

} // namespace CatalogueLoader
