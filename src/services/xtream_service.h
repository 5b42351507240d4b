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
    // How catalogue list answers are taken. A first download takes them as the server sent them: a
    // list answer that is not an array gives no entries, a category map that fails gives none. A
    // re-download of a stored catalogue refuses those answers instead (with a sentence saying what
    // the server sent), so a panel's odd answer can never replace the stored catalogue by nothing.
    enum class Lists { AsSent, Strict };

    explicit XtreamService(Playlist playlist);

    // False for refused credentials; an expired account raises ExpiredAccountError with the expiry
    // text or the panel's renewal message.
    QCoro::Task<bool> authenticate() const;
    // The list tasks hold a copy of the account: they may outlive the service that started them.
    QCoro::Task<QList<Channel>> fetchLiveChannels(Lists lists = Lists::AsSent) const;
    QCoro::Task<QList<Channel>> fetchMovies(Lists lists = Lists::AsSent) const;
    QCoro::Task<QList<Channel>> fetchSeriesList(Lists lists = Lists::AsSent) const;
    QCoro::Task<std::optional<XtreamSeriesInfo>> fetchSeriesInfo(QString seriesId) const;
    QCoro::Task<std::optional<XtreamUserInfo>> fetchUserInfo() const;

private:
    Playlist m_playlist;
};
