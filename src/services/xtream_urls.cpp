/*
 * Builds the request and stream URLs of one account from parts the constructor prepares once: the
 * base URL, the login URL with encoded credentials, and the credential path. The query URLs extend
 * the login URL, while live, movie and episode differ only in the path word and the extension they
 * hand to streamUrl.
 */
#include "services/xtream_urls.h"

#include "utils/log_redaction.h"

#include <QUrl>

XtreamUrls::XtreamUrls(const Playlist &playlist)
    : m_base(playlist.serverUrl)
    , m_login(playlist.serverUrl + QStringLiteral("/player_api.php?username=")
              + encodeQueryValue(playlist.username) + QStringLiteral("&password=")
              + encodeQueryValue(playlist.password))
    , m_pathCredentials(encodePathSegment(playlist.username) + QLatin1Char('/')
                        + encodePathSegment(playlist.password))
{
    // Every URL built here carries the credentials.
    keepOutOfLogs(playlist);
}

void XtreamUrls::keepOutOfLogs(const Playlist &playlist)
{
    // The two encodings differ, so each form is registered: "a&b" is "a%26b" in a query but stays
    // "a&b" in a path, and "a/b" is "a%2Fb" only in a path.
    for (const QString &secret : {playlist.username, playlist.password}) {
        LogRedaction::addSecret(secret);
        LogRedaction::addSecret(encodePathSegment(secret));
        LogRedaction::addSecret(encodeQueryValue(secret));
    }
}

// Letters, digits, "-", ".", "_" and "~" also stay as they are; the rest becomes percent-encoded
// UTF-8, so the result is ASCII and fromLatin1 loses nothing.
QString XtreamUrls::encodeQueryValue(const QString &value)
{
    // RFC 3986 query characters, less the ones that split or re-read a form-style query ("&", "=",
    // "+", ";") and those that end it ("#") or escape ("%").
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!$'()*,:@/?"));
}

QString XtreamUrls::encodePathSegment(const QString &value)
{
    // A path segment keeps the sub-delimiters, ":" and "@" as they are.
    return QString::fromLatin1(QUrl::toPercentEncoding(value, ":@!$&'()*+,;="));
}

QString XtreamUrls::login() const
{
    return m_login;
}

QString XtreamUrls::action(const QString &action) const
{
    return m_login + QStringLiteral("&action=") + action;
}

QString XtreamUrls::seriesInfo(const QString &seriesId) const
{
    return action(QStringLiteral("get_series_info")) + QStringLiteral("&series_id=") + seriesId;
}

// Kind "movie", id "7" and extension "mp4" give the base and "/movie/USER/PASS/7.mp4". Only the
// credentials are encoded; the other parts go in as given.
QString XtreamUrls::streamUrl(const QString &kind, const QString &id, const QString &extension) const
{
    return m_base + QLatin1Char('/') + kind + QLatin1Char('/') + m_pathCredentials + QLatin1Char('/') + id
        + QLatin1Char('.') + extension;
}

QString XtreamUrls::live(const QString &streamId) const
{
    return streamUrl(QStringLiteral("live"), streamId, QStringLiteral("ts"));
}

QString XtreamUrls::movie(const QString &streamId, const QString &extension) const
{
    return streamUrl(QStringLiteral("movie"), streamId, extension);
}

QString XtreamUrls::episode(const QString &episodeId, const QString &extension) const
{
    return streamUrl(QStringLiteral("series"), episodeId, extension);
}
