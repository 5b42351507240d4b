/*
 * Serves live streams, films, episodes and logos from a folder of media files. Stream requests
 * pass the same steps: the path is split into credentials, id and extension, the account is
 * checked, and the id picks which file stands behind the channel or title. Live requests get a
 * looping source without a length, while the others go through one file reply that understands
 * byte ranges. The logo route needs no account.
 */
#include "media_routes.h"

#include "accounts.h"
#include "demo_routes.h"
#include "live_stream.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QRegularExpression>

namespace {

struct StreamPath
{
    QString username;
    QString password;
    QString id;
    QString extension;
};

// "/kind/USER/PASS/ID.EXT", each segment percent-decoded on its own so an encoded "/" stays inside it.
std::optional<StreamPath> parseStreamPath(const QUrl &url)
{
    // "/live/u/p/12.ts" splits into five segments, the first being the empty text before the
    // leading slash.
    const QStringList segments = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
    if (segments.size() != 5)
        return std::nullopt;
    const auto decoded = [](const QString &segment) { return QUrl::fromPercentEncoding(segment.toUtf8()); };
    const QString file = decoded(segments[4]);
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    // Refuses a name without a dot and one with nothing before it, such as ".ts", so the id is
    // never empty.
    if (dot <= 0)
        return std::nullopt;
    return StreamPath {decoded(segments[2]), decoded(segments[3]), file.left(dot), file.mid(dot + 1)};
}

bool entitled(const StreamPath &path)
{
    const std::optional<Account> account = Account::find(path.username, path.password);
    return account && account->canWatch();
}

// A file with byte ranges: players seek by asking for "Range: bytes=START-[END]".
Reply fileReply(const QString &path, const QByteArray &contentType, const QHttpServerRequest &request)
{
    // The size is 0 for a missing file too, so missing and empty files both end in 404.
    const qint64 size = QFileInfo(path).size();
    if (size <= 0)
        return Reply::plain(404, "arquivo ausente");
    qint64 first = 0;
    qint64 last = size - 1;
    Reply reply;
    reply.contentType = contentType;
    reply.headers.append({QByteArray("Accept-Ranges"), QByteArray("bytes")});
    const QByteArray range = request.value("Range");
    if (!range.isEmpty()) {
        // Takes a single range; a list such as "bytes=0-1,5-6" does not match and counts as
        // unreadable.
        static const QRegularExpression pattern(QStringLiteral(R"(^bytes=(\d*)-(\d*)$)"));
        const auto match = pattern.match(QString::fromLatin1(range).trimmed());
        const bool suffix = match.hasMatch() && match.captured(1).isEmpty();
        if (match.hasMatch() && suffix && !match.captured(2).isEmpty()) {
            // "bytes=-500" means the last 500 bytes: a file of 2000 starts at 1500. A suffix
            // longer than the file starts at 0.
            first = std::max<qint64>(0, size - match.captured(2).toLongLong());
        } else if (match.hasMatch() && !suffix) {
            // With 2000 bytes, "bytes=100-" runs to 1999, and "bytes=100-5000" is cut to 1999 as
            // well.
            first = match.captured(1).toLongLong();
            if (!match.captured(2).isEmpty())
                last = std::min(last, match.captured(2).toLongLong());
        } else {
            first = size; // unreadable range: answered as not satisfiable below
        }
        // Also catches a reversed range and "bytes=-0", which sets first to the size. The refusal
        // carries the total size so the client can ask again.
        if (first >= size || first > last) {
            Reply refused = Reply::plain(416);
            refused.headers.append({QByteArray("Content-Range"), "bytes */" + QByteArray::number(size)});
            return refused;
        }
        reply.status = 206;
        reply.headers.append({QByteArray("Content-Range"),
                              "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/'
                                  + QByteArray::number(size)});
    }
    // Both ends are inclusive: 100 to 199 is 100 bytes.
    reply.sourceLength = last - first + 1;
    // The file is opened when the body is needed, not here. The device itself could read on to the
    // end of the file, so sourceLength alone marks where the range stops.
    reply.openSource = [path, first]() -> std::unique_ptr<QIODevice> {
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly) || !file->seek(first))
            return nullptr;
        return file;
    };
    return reply;
}

QByteArray videoType(const QString &extension)
{
    // The type follows the requested extension: mkv has its own, and anything else is answered as
    // MP4.
    return extension == QLatin1String("mkv") ? "video/x-matroska" : "video/mp4";
}

} // namespace

void addMediaRoutes(QHttpServer &server, const QString &mediaDir, double liveSpeed)
{
    const auto media
        = [mediaDir](const char *name) { return mediaDir + QLatin1Char('/') + QLatin1String(name); };
    // Loaded once at registration and shared by all viewers. A clip that cannot be used is null,
    // which the handler checks for.
    auto live360 = std::shared_ptr<const LiveClip>(LiveClip::load(media("live_360p.ts")));
    auto live720 = std::shared_ptr<const LiveClip>(LiveClip::load(media("live_720p.ts")));

    addPrefixRoute(
        server, QStringLiteral("/live/"), [live360, live720, liveSpeed](const QHttpServerRequest &request) {
            const auto path = parseStreamPath(request.url());
            if (!path)
                return Reply::plain(404);
            if (!entitled(*path))
                return Reply::plain(403, "acesso negado");
            // Every tenth channel is the 720p picture.
            const auto clip = path->id.toLongLong() % 10 == 0 && live720 ? live720 : live360;
            // A tenth channel falls back to the 360p clip when the 720p one is null, so this is
            // reached when the 360p clip is needed and absent.
            if (!clip)
                return Reply::plain(503, "mídia não gerada");
            Reply reply;
            reply.contentType = "video/mp2t";
            // Each request gets its own source, so every viewer starts at the beginning of the
            // clip. sourceLength stays -1, which marks the body as endless.
            reply.openSource = [clip, liveSpeed] { return std::make_unique<LiveTsSource>(clip, liveSpeed); };
            return reply;
        });
    const auto onDemand = [media](const QHttpServerRequest &request) {
        const auto path = parseStreamPath(request.url());
        if (!path)
            return Reply::plain(404);
        if (!entitled(*path))
            return Reply::plain(403, "acesso negado");
        // Every seventh title is 720p, and every 49th of those 1080p.
        const qint64 id = path->id.toLongLong();
        // The test for 343 must come first, since its multiples also divide by 7: 343 is 1080p, 14
        // is 720p and 5 is 360p. An id that is not a number reads as 0 and gets 1080p.
        const char *file = id % 343 == 0 ? "movie_1080p.mp4"
            : id % 7 == 0                ? "movie_720p.mp4"
                                         : "movie_360p.mp4";
        return fileReply(media(file), videoType(path->extension), request);
    };
    addPrefixRoute(server, QStringLiteral("/movie/"), onDemand);
    addPrefixRoute(server, QStringLiteral("/series/"), onDemand);
    addPrefixRoute(server, QStringLiteral("/logos/"), [media](const QHttpServerRequest &request) {
        const QString name = request.url().fileName();
        // Only "0.png" to "3.png" pass, so the name can be joined to a file path below.
        static const QRegularExpression known(QStringLiteral(R"(^[0-3]\.png$)"));
        if (!known.match(name).hasMatch())
            return Reply::plain(404);
        return fileReply(media(qPrintable(QStringLiteral("logo_") + name)), "image/png", request);
    });
}
