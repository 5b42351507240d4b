#pragma once

#include "providers/channel_list.h"
#include "ui/search/search_index.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class PlaylistProvider;
class QJSEngine;
class QQmlEngine;

// The search index of the catalogue shown now. It is built on a worker whenever one of the lists
// search reads (live channels, visible films, visible series) is replaced by another list object, so
// that opening the search page never waits for it and its first keystroke is answered at once.
class SearchCatalogue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The one instance watching provider, made on first use and owned by it.
    static SearchCatalogue *of(PlaylistProvider *provider);
    static SearchCatalogue *create(QQmlEngine *, QJSEngine *);

    // The index of the catalogue's current lists; none while it is being built.
    const std::shared_ptr<const SearchIndex> &index() const { return m_index; }
    bool isReady() const { return m_index != nullptr; }

    // Starts the build for the current lists unless their index is there or on its way. The main
    // screen calls it once it is shown, so the build does not delay its first frame.
    Q_INVOKABLE void prepare();

signals:
    // Another index, or none while the next one is built.
    void indexChanged();

private:
    explicit SearchCatalogue(PlaylistProvider *provider);

    PlaylistProvider *m_provider;
    ChannelList m_channels;
    ChannelList m_movies;
    ChannelList m_series;
    std::shared_ptr<const SearchIndex> m_index;
    bool m_building = false;
    quint64 m_generation = 0;
};
