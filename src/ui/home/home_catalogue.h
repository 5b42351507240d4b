#pragma once

#include "providers/channel_list.h"
#include "ui/home/home_categories.h"

#include <QObject>

class PlaylistProvider;

// The category maps of the catalogue shown now, shared by the five home pages. They are built on a
// worker whenever one of the catalogue's lists (visible movies, visible series, live channels) is
// replaced by another list object, never for a notification that left the lists as they were.
class HomeCatalogue : public QObject
{
    Q_OBJECT

public:
    // The one instance watching provider, made on first use and owned by it.
    static HomeCatalogue *of(PlaylistProvider *provider);

    // None until the first build has finished.
    const HomeCategories::SharedHomeMaps &maps() const { return m_maps; }
    // The maps shown are not those of the catalogue's current lists yet.
    bool isBuilding() const { return m_building; }

signals:
    // New maps, or the building flag changed.
    void changed();

private:
    explicit HomeCatalogue(PlaylistProvider *provider);
    void refresh();

    PlaylistProvider *m_provider;
    ChannelList m_movies;
    ChannelList m_series;
    ChannelList m_channels;
    HomeCategories::SharedHomeMaps m_maps;
    bool m_building = false;
    quint64 m_generation = 0;
};
