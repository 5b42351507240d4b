#pragma once

#include "models/channel.h"
#include "models/playlist.h"
#include "models/xtream_series_info.h"
#include "models/xtream_user_info.h"
#include "services/xtream_catalogue.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

// Talks to one Xtream-style IPTV server for one account. Holds nothing but the account.
class XtreamService
{
public:
    explicit XtreamService(Playlist playlist);

    // False for refused credentials; an expired account raises ExpiredAccountError with the expiry
    // text or the panel's renewal message.
    QCoro::Task<bool> authenticate() const;
    QCoro::Task<QList<Channel>> fetchLiveChannels() const;
    QCoro::Task<QList<Channel>> fetchMovies() const;
    QCoro::Task<QList<Channel>> fetchSeriesList() const;
    QCoro::Task<std::optional<XtreamSeriesInfo>> fetchSeriesInfo(QString seriesId) const;
    QCoro::Task<std::optional<XtreamUserInfo>> fetchUserInfo() const;

private:
    // Category map first, then the list; entries built on a worker thread.
    QCoro::Task<QList<Channel>> fetchList(XtreamCatalogue::Kind kind) const;

    Playlist m_playlist;
};
