// Writes and reads a 200,000-entry catalogue through DatabaseService and compares both with bare
// sqlite3 prepared statements over the same rows and the same schema, measured in the same run.
#include "platform/secret_protection.h"
#include "services/database/database_schema.h"
#include "services/database_service.h"
#include "support/bench_support.h"
#include "support/coro_test.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int rowCount = 200'000;
// The best round counts, not the median, for the service and the floor alike.
constexpr int rounds = 3;

// Builds the same rows on every call apart from the playlist id. The stream ids run from 100000 to
// 299999, so each is distinct and six digits long, and no row can replace another by sharing its
// stream id. With i % 250, each of the 250 groups gets 800 rows.
QList<Channel> catalogue(qint64 playlistId)
{
    QList<Channel> channels;
    channels.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        const QString id = QString::number(100000 + i);
        channels.append({std::nullopt, playlistId, id, "Canal " + id + " FHD",
                         "http://logos.exemplo.com/canais/" + id + ".png",
                         "Grupo " + QString::number(i % 250),
                         "http://servidor.exemplo.com:8080/live/usuario/senha123/" + id + ".ts", false,
                         ContentType::live, std::nullopt});
    }
    return channels;
}

// A row as the bare floor holds it: UTF-8 texts, as SQLite stores them.
struct RawRow
{
    // Stays 0 on the way in, where the INSERT leaves the id column out; bareSelect fills it from
    // the table.
    qint64 id = 0;
    qint64 playlistId = 0;
    std::string streamId, name, logoUrl, groupTitle, streamUrl, contentType;
    // Declared last, so the brace initialisers must give it after contentType, although the SELECT
    // returns is_favorite before content_type.
    qint64 isFavorite = 0;
};

// Converts to UTF-8 ahead of the timing, so the floor pays only for SQLite's own work. The logo
// and group are dereferenced unchecked, which holds because catalogue() sets both on every row.
std::vector<RawRow> rawRows(const QList<Channel> &channels)
{
    std::vector<RawRow> rows;
    rows.reserve(channels.size());
    for (const Channel &c : channels)
        rows.push_back({0, c.playlistId, c.streamId.toStdString(), c.name.toStdString(),
                        c.logoUrl->toStdString(), c.groupTitle->toStdString(), c.streamUrl.toStdString(),
                        c.contentType.toStdString(), 0});
    return rows;
}

// Accepts the three codes that mean success, for a plain call, a finished statement and a row at
// hand; anything else ends the program. Call it straight after the SQLite call, as the error text
// describes the connection's latest failure.
void check(int result, sqlite3 *db)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW)
        qFatal("sqlite: %s", sqlite3_errmsg(db));
}

double bareInsert(sqlite3 *db, const std::vector<RawRow> &rows)
{
    return Bench::timeMs([&] {
        // One transaction around all the rows. Without it SQLite would commit each insert by
        // itself, and the disk writes would swamp the time being measured. BEGIN and COMMIT both
        // fall inside the timing.
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        sqlite3_stmt *insert = nullptr;
        check(sqlite3_prepare_v2(db,
                                 "INSERT OR REPLACE INTO channels (playlist_id, stream_id, name, logo_url, "
                                 "group_title, stream_url, is_favorite, content_type, added_year) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                 -1, &insert, nullptr),
              db);
        for (const RawRow &row : rows) {
            sqlite3_bind_int64(insert, 1, row.playlistId);
            // SQLITE_STATIC makes SQLite use the string in place without a copy, so the rows must
            // stay alive and unchanged until the statement has been stepped. The length is passed
            // in bytes.
            sqlite3_bind_text(insert, 2, row.streamId.data(), int(row.streamId.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, row.name.data(), int(row.name.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, row.logoUrl.data(), int(row.logoUrl.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 5, row.groupTitle.data(), int(row.groupTitle.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 6, row.streamUrl.data(), int(row.streamUrl.size()), SQLITE_STATIC);
            sqlite3_bind_int64(insert, 7, row.isFavorite);
            sqlite3_bind_text(insert, 8, row.contentType.data(), int(row.contentType.size()), SQLITE_STATIC);
            // RawRow holds no year, so each bare row stores NULL in this column.
            sqlite3_bind_null(insert, 9);
            check(sqlite3_step(insert), db);
            // A stepped statement must be reset before new values can be bound. The old bindings
            // survive the reset, but all nine are overwritten for the next row.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    });
}

// Copies the column, because SQLite's buffer is valid only until the statement moves on. The
// column must not be NULL; the text columns read here are all filled by bareInsert. Columns count
// from 0, whereas bound parameters count from 1.
std::string text(sqlite3_stmt *statement, int column)
{
    return std::string(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                       size_t(sqlite3_column_bytes(statement, column)));
}

// Returns the time and hands the row count back through the reference. The vector lives inside the
// timed lambda, so building the rows and freeing them both count.
double bareSelect(sqlite3 *db, size_t &count)
{
    return Bench::timeMs([&] {
        std::vector<RawRow> rows;
        sqlite3_stmt *select = nullptr;
        check(
            sqlite3_prepare_v2(db,
                               "SELECT id, playlist_id, stream_id, name, logo_url, group_title, stream_url, "
                               "is_favorite, content_type, added_year FROM channels "
                               "WHERE playlist_id = ? AND content_type = ?",
                               -1, &select, nullptr),
            db);
        // Playlist 1 and "live" are the values that the rows built in main carry, so the query
        // returns the whole catalogue.
        sqlite3_bind_int64(select, 1, 1);
        sqlite3_bind_text(select, 2, "live", 4, SQLITE_STATIC);
        while (sqlite3_step(select) == SQLITE_ROW) {
            // Column 8 is read before column 7 to follow the field order of RawRow. Column 9, the
            // year, is selected but not read.
            rows.push_back({sqlite3_column_int64(select, 0), sqlite3_column_int64(select, 1), text(select, 2),
                            text(select, 3), text(select, 4), text(select, 5), text(select, 6),
                            text(select, 8), sqlite3_column_int64(select, 7)});
        }
        sqlite3_finalize(select);
        count = rows.size();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SecretProtection::setKeyFilePath(dir.filePath("secret.key"));

    // The best times start far above any real duration, so the first round always replaces them;
    // the stall starts at 0 because it keeps the largest value.
    double bestInsert = 1e12, bestSelect = 1e12, bestBareInsert = 1e12, bestBareSelect = 1e12,
           longestStall = 0;
    for (int round = 0; round < rounds; ++round) {
        // Bare floor, on a file of its own with the same schema.
        const std::string barePath = dir.filePath(QStringLiteral("bare%1.db").arg(round)).toStdString();
        {
            // This connection only creates the tables and one playlist; the scope closes it before
            // the bare connection opens the same file.
            SQLite::Database schema(barePath, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            DatabaseSchema::prepare(schema);
            schema.exec(
                "INSERT INTO playlists (name, server_url, username, password) VALUES ('d', 's', 'u', 'p')");
        }
        sqlite3 *bare = nullptr;
        // The same open mode as the service's connection, which one thread owns.
        check(sqlite3_open_v2(barePath.c_str(), &bare, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr),
              bare);
        // Both conversions happen here, outside the timers. The rows must outlive bareInsert,
        // which binds their text in place.
        const std::vector<RawRow> rows = rawRows(catalogue(1));
        bestBareInsert = std::min(bestBareInsert, bareInsert(bare, rows));
        size_t bareCount = 0;
        bestBareSelect = std::min(bestBareSelect, bareSelect(bare, bareCount));
        // Works because both statements have been finalised; sqlite3_close refuses a connection
        // that still has open ones.
        sqlite3_close(bare);

        // The service, on a fresh database each round.
        DatabaseService::setDatabaseFolder(dir.filePath(QStringLiteral("service%1").arg(round)));
        const qint64 playlistId = awaitResult(
            DatabaseService::insertPlaylist({std::nullopt, "default", "http://servidor.exemplo.com:8080",
                                             "usuario", "senha123", std::nullopt}));
        QList<Channel> channels = catalogue(playlistId);
        // Started only after the catalogue is built, since that long loop on this thread would
        // itself show up as a stall. It runs until the end of the round.
        Bench::StallMeter stalls;
        bestInsert = std::min(bestInsert, Bench::timeMs([&] {
                                  // The list is given away here, so it is built anew in each round
                                  // and must not be read afterwards.
                                  awaitResult(DatabaseService::insertChannels(std::move(channels)));
                              }));
        qsizetype count = 0;
        bestSelect = std::min(
            bestSelect, Bench::timeMs([&] {
                count = awaitResult(DatabaseService::getChannels(playlistId, ContentType::live)).size();
            }));
        longestStall = std::max(longestStall, stalls.longestMs());
        // The times are comparable only if both sides stored and read every row, so a missing one
        // ends the run before any ratio is printed.
        if (count != rowCount || bareCount != size_t(rowCount))
            qFatal("expected %d rows, read %lld and %zu", rowCount, qint64(count), bareCount);
    }

    std::printf("200,000 catalogue rows, best of %d rounds\n", rounds);
    Bench::print("insertChannels", bestInsert, "ms");
    Bench::print("bare sqlite3 insert (floor)", bestBareInsert, "ms");
    // Best against best: 520 ms over a floor of 400 ms gives 1.30, just within the goal. Nothing
    // enforces it.
    Bench::print("insert ratio (goal <= 1.30)", bestInsert / bestBareInsert, "x");
    Bench::print("getChannels", bestSelect, "ms");
    Bench::print("bare sqlite3 select (floor)", bestBareSelect, "ms");
    Bench::print("select ratio (goal <= 1.30)", bestSelect / bestBareSelect, "x");
    Bench::print("longest event-loop stall while storing", longestStall, "ms");
    Bench::print("peak RSS", Bench::peakRssMb(), "MB");
    return 0;
}
