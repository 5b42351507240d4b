#pragma once

#include "models/playlist.h"

#include <QString>

// Request and stream URLs of one Xtream account. Every URL is the server's base URL, used as given,
// followed by a path. The user name and password are percent-encoded (as query values, or as path
// segments in stream URLs) so that a credential holding "&", "#", "/", "?" or "%" cannot change the
// request; credentials of letters and digits give the plain concatenated text.
class XtreamUrls
{
public:
    explicit XtreamUrls(const Playlist &playlist);

    QString login() const;
    QString action(const QString &action) const;
    QString seriesInfo(const QString &seriesId) const;
    QString live(const QString &streamId) const;
    QString movie(const QString &streamId, const QString &extension) const;
    QString episode(const QString &episodeId, const QString &extension) const;

    // Makes every log line hide the account's user name and password, as typed and as encoded in
    // URLs (done by the constructor; restoring a stored account calls it directly).
    static void keepOutOfLogs(const Playlist &playlist);

    static QString encodeQueryValue(const QString &value);
    static QString encodePathSegment(const QString &value);

private:
    QString streamUrl(const QString &kind, const QString &id, const QString &extension) const;

    QString m_base;
    QString m_login;
    QString m_pathCredentials; // "USER/PASS", each encoded as a segment
};
