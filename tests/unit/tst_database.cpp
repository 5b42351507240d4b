/*
 * Runs DatabaseService against real SQLite files in a temporary folder and checks both what the
 * service returns and what the file holds, the latter through a second connection or by reading
 * its bytes. The service works through coroutines, which awaitResult turns into plain calls that
 * return a value or throw. Before each test init points the service at a new folder, so no rows
 * pass from one test to the next. The key file is chosen once for the whole run, so a test that
 * changes it has to set it back.
 */
#include "platform/secret_protection.h"
#include "services/database/damaged_file.h"
#include "services/database_service.h"
#include "services/xtream_urls.h"
#include "support/coro_test.h"
#include "utils/app_error.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

// The account every stored entry belongs to; the password has characters that URLs escape.
const QString secretPassword = QStringLiteral("S3nh@ Forte&1/x");
// Used both for the stored account and for the entry URLs, so the two always name the same host.
const QString server = QStringLiteral("http://iptv.exemplo:8080");

// Escapes everything but letters, digits and - . _ ~, so @ becomes %40, a space %20, & %26 and /
// %2F. The result is plain ASCII, which fromLatin1 carries over without loss.
QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Builds an entry as it is before storage, with no row id yet. Stream id "3" gives the name "Canal
// 3" and a URL ending in "/3.ts". The path says "/live/" for films and series too, so the URL
// tells nothing about the type.
Channel entry(qint64 playlistId, const QString &streamId, std::optional<QString> group,
              const QString &type = ContentType::live)
{
    return Channel {std::nullopt,
                    playlistId,
                    streamId,
                    "Canal " + streamId,
                    std::nullopt,
                    std::move(group),
                    server + "/live/ana/" + encoded(secretPassword) + "/" + streamId + ".ts",
                    false,
                    type,
                    std::nullopt};
}

// A second connection on the same file, to set up or inspect what the service cannot.
SQLite::Database rawDatabase()
{
    // Asks for the path at the time of the call, so it follows the folder set last. Used as a
    // temporary, as in rawDatabase().exec(...), the connection closes at the end of that
    // statement.
    return SQLite::Database(DatabaseService::databasePath().toStdString(),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
}

// Gives the first column of each row as text, so counts and versions are compared with strings
// such as "1". A query without rows gives an empty list.
QStringList rawColumn(const std::string &sql)
{
    SQLite::Database db = rawDatabase();
    // Declared after the connection, the statement is destroyed before it.
    SQLite::Statement query(db, sql);
    QStringList values;
    while (query.executeStep())
        values.append(QString::fromStdString(query.getColumn(0).getString()));
    return values;
}

// Replaces the account's catalogue with these lists and gives back the store's plan once the rows
// are written.
CatalogueStorePlan replaceCatalogue(qint64 playlistId, QList<QList<Channel>> lists)
{
    // The store is a by-value parameter, so it lives in the coroutine's own frame across both
    // waits.
    const auto stored = [](CatalogueStore store) -> QCoro::Task<CatalogueStorePlan> {
        std::optional<CatalogueStorePlan> plan = co_await store.plan;
        // Waiting here before the plan is unwrapped matters twice: callers read the rows right
        // after this helper, and an error thrown by the store gets out before value() could throw
        // std::bad_optional_access on an empty plan.
        co_await store.done;
        co_return plan.value();
    };
    return awaitResult(stored(DatabaseService::replaceCatalogue(playlistId, std::move(lists))));
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised by init, which also runs for each row of a data-driven test, so the first test works
    // in folder "1".
    int m_round = 0;

    // Only names the folder; a test that writes a file there before the service does must create
    // it first.
    QString folder() const { return m_dir.filePath(QString::number(m_round)); }

    // Stores one more account with the same credentials and returns its row id. Calling it twice
    // gives two separate accounts.
    qint64 addPlaylist()
    {
        return awaitResult(
            DatabaseService::insertPlaylist({std::nullopt, "default", server, "ana", secretPassword, {}}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The key sits beside the numbered folders, not inside one, so changing the database
        // folder leaves it in place. It has to be set before the first password is stored.
        SecretProtection::setKeyFilePath(m_dir.filePath("keys/secret.key"));
    }

    // Every test starts with a database file of its own.
    void init()
    {
        // Counted up before the folder is set, since folder() reads the number.
        ++m_round;
        DatabaseService::setDatabaseFolder(folder());
    }

    void freshDatabaseHasEveryTableAtVersionFive()
    {
        // This first call also creates the file and its tables, so it has to come before the raw
        // queries. A setting never written reads as no value, not as an empty string.
        QCOMPARE(awaitResult(DatabaseService::getSetting("adult_pin")), std::nullopt);
        QCOMPARE(rawColumn("PRAGMA user_version"), QStringList {"5"});
        // The filter leaves out SQLite's own tables, such as the sqlite_sequence that
        // AUTOINCREMENT brings.
        QCOMPARE(
            rawColumn("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"),
            (QStringList {"playlists", "channels", "hidden_categories", "app_settings"}));
        awaitResult(DatabaseService::setSetting("adult_pin", "1234"));
        awaitResult(DatabaseService::setSetting("adult_pin", "4321"));
        // The second write replaced the first under the same key.
        QCOMPARE(awaitResult(DatabaseService::getSetting("adult_pin")), QStringLiteral("4321"));
    }

    void versionOneDatabaseIsUpgradedInOrder()
    {
        // SQLite creates a missing file but not a missing folder.
        QVERIFY(QDir().mkpath(folder()));
        {
            // The inner scope closes this connection before the service opens the file.
            SQLite::Database db = rawDatabase();
            db.exec(
                "CREATE TABLE playlists (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
                "server_url TEXT NOT NULL, username TEXT NOT NULL, password TEXT NOT NULL, last_sync TEXT)");
            db.exec(
                "CREATE TABLE channels (id INTEGER PRIMARY KEY AUTOINCREMENT, playlist_id INTEGER NOT NULL, "
                "stream_id TEXT NOT NULL, name TEXT NOT NULL, logo_url TEXT, group_title TEXT, "
                "stream_url TEXT NOT NULL, is_favorite INTEGER DEFAULT 0)");
            // The password is plain text here and in the stream URL below, and both must read back
            // unchanged after the upgrade.
            db.exec("INSERT INTO playlists (name, server_url, username, password) "
                    "VALUES ('default', 'http://old', 'ana', 'plain-old')");
            db.exec(
                "INSERT INTO channels (playlist_id, stream_id, name, group_title, stream_url, is_favorite) "
                "VALUES (1, '7', 'Antigo', 'Notícias', 'http://old/live/ana/plain-old/7.ts', 1)");
            // The service finds this number at its first call below and brings the file up to
            // version 5.
            db.exec("PRAGMA user_version = 1");
        }
        const QList<Playlist> playlists = awaitResult(DatabaseService::getPlaylists());
        QCOMPARE(playlists.size(), 1);
        QCOMPARE(playlists[0].password, QStringLiteral("plain-old"));
        const QList<Channel> channels = awaitResult(DatabaseService::getChannels(1, ContentType::live));
        QCOMPARE(channels.size(), 1);
        // The old table had neither a type nor a year: the old row comes out as a live channel,
        // and its year stays empty.
        QCOMPARE(channels[0].contentType, ContentType::live);
        QVERIFY(channels[0].isFavorite);
        QCOMPARE(channels[0].addedYear, std::nullopt);
        QCOMPARE(channels[0].streamUrl, QStringLiteral("http://old/live/ana/plain-old/7.ts"));

        QCOMPARE(rawColumn("PRAGMA user_version"), QStringList {"5"});
        // Skips the eight columns of the version one table, from id to is_favorite, and leaves
        // those the upgrade added, in the order they were added.
        QCOMPARE(rawColumn("SELECT name FROM pragma_table_info('channels')").mid(8),
                 (QStringList {"content_type", "added_year"}));
        QCOMPARE(
            rawColumn("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"),
            (QStringList {"playlists", "channels", "hidden_categories", "app_settings"}));

        // The old mark outlives a re-download, on the live channel alone.
        replaceCatalogue(1, {{entry(1, "7", "Notícias")}, {entry(1, "7", "S", ContentType::series)}});
        QVERIFY(awaitResult(DatabaseService::getChannels(1, ContentType::live))[0].isFavorite);
        QVERIFY(!awaitResult(DatabaseService::getChannels(1, ContentType::series))[0].isFavorite);
    }

    void entriesRoundTripInStorageOrder()
    {
        const qint64 id = addPlaylist();
        // The stream ids run from 9 down to 3, so a read sorted by stream id would fail. The
        // second entry has neither logo, group nor year and is a favourite from the start.
        const QList<Channel> written {
            {std::nullopt, id, "9", "Filme", "http://img/p.jpg", "Ação",
             server + "/movie/ana/" + secretPassword + "/9.mkv", false, ContentType::movie, 2021},
            {std::nullopt, id, "3", "Outro", std::nullopt, std::nullopt,
             server + "/movie/ana/" + secretPassword + "/3.mp4", true, ContentType::movie, std::nullopt},
        };
        awaitResult(DatabaseService::insertChannels(written));
        const QList<Channel> read = awaitResult(DatabaseService::getChannels(id, ContentType::movie));
        QCOMPARE(read.size(), 2);
        for (int i = 0; i < read.size(); ++i) {
            QVERIFY(read[i].id.has_value());
            Channel expected = written[i];
            expected.id = read[i].id;
            // Apart from the row id, the only change storing makes is that a missing group reads
            // back as the default one.
            expected.groupTitle = expected.groupTitle.value_or("Sem categoria");
            QCOMPARE(read[i], expected);
        }
        QVERIFY(awaitResult(DatabaseService::getChannels(id, ContentType::live)).isEmpty());
    }

    // The one-pass read gives exactly what a read per type gives, whatever order the types were
    // stored in, with the account's credentials back in every URL and no row of another account.
    void catalogueReadInOnePassMatchesReadsByType()
    {
        const qint64 id = addPlaylist();
        // The types are interleaved on purpose: live, film, live, series, film.
        awaitResult(DatabaseService::insertChannels(
            {entry(id, "1", "G"), entry(id, "2", "F", ContentType::movie), entry(id, "3", std::nullopt),
             entry(id, "4", "S", ContentType::series), entry(id, "5", "F", ContentType::movie)}));
        // The second account's live channel must not show up in the first one's catalogue, which
        // is why the live count below stays at 2.
        const qint64 other = addPlaylist();
        awaitResult(DatabaseService::insertChannels({entry(other, "9", "G")}));
        const QHash<QString, QList<Channel>> catalogue = awaitResult(DatabaseService::getCatalogue(id));
        QCOMPARE(catalogue.size(), 3);
        for (const QString &type : {ContentType::live, ContentType::movie, ContentType::series})
            QCOMPARE(catalogue.value(type), awaitResult(DatabaseService::getChannels(id, type)));
        QCOMPARE(catalogue.value(ContentType::live).size(), 2);
        QCOMPARE(catalogue.value(ContentType::movie).size(), 2);
        // The group plays no part in the URL, so "G" here does not matter, although entry "3" was
        // stored without one.
        QCOMPARE(catalogue.value(ContentType::live).at(1).streamUrl, entry(id, "3", "G").streamUrl);
        // An account id that is not stored reads as an empty catalogue, not as an error.
        QVERIFY(awaitResult(DatabaseService::getCatalogue(other + 1)).isEmpty());
    }

    void groupsSortCodeUnitsWithDefaultGroupLast()
    {
        const qint64 id = addPlaylist();
        QList<Channel> entries;
        int n = 0;
        // Six channels give five groups, because the missing group and the stored "Sem categoria"
        // merge. The others sort by UTF-16 value: A 65, Z 90, b 98, á 225.
        for (const std::optional<QString> &group :
             {std::optional<QString>("b"), std::optional<QString>("A"), std::optional<QString>(),
              std::optional<QString>("ábaco"), std::optional<QString>("Sem categoria"),
              std::optional<QString>("Z")})
            entries.append(entry(id, QString::number(++n), group));
        // A film group, which must be absent from the result: getGroups lists the live ones.
        entries.append(entry(id, "99", QStringLiteral("Filmes"), ContentType::movie));
        awaitResult(DatabaseService::insertChannels(entries));
        QCOMPARE(awaitResult(DatabaseService::getGroups(id)),
                 (QStringList {"A", "Z", "b", "ábaco", "Sem categoria"}));
    }

    void hiddenCategoryToggledTwiceLeavesNoRow()
    {
        const qint64 id = addPlaylist();
        awaitResult(DatabaseService::toggleHiddenCategory(id, "Esportes", ContentType::live));
        // The same title under another type is a row of its own, so it does not undo the toggle
        // above.
        awaitResult(DatabaseService::toggleHiddenCategory(id, "Esportes", ContentType::movie));
        QList<HiddenCategoryRow> rows = awaitResult(DatabaseService::getHiddenCategories(id));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].groupTitle, QStringLiteral("Esportes"));
        QCOMPARE(rows[0].playlistId, id);
        // The second toggle for live removes that row and leaves the film one alone.
        awaitResult(DatabaseService::toggleHiddenCategory(id, "Esportes", ContentType::live));
        rows = awaitResult(DatabaseService::getHiddenCategories(id));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].contentType, ContentType::movie);
        awaitResult(DatabaseService::deletePlaylist(id));
        // The hidden film row was still there, so this shows that deleting the account takes its
        // hidden categories along.
        QVERIFY(awaitResult(DatabaseService::getHiddenCategories(id)).isEmpty());
        QVERIFY(awaitResult(DatabaseService::getPlaylists()).isEmpty());
    }

    // Stream ids are numbered apart per content type: a mark returns to the entry of its own type
    // only.
    void favouritesFollowTypeAndStreamIdAcrossRedownload()
    {
        const qint64 id = addPlaylist();
        awaitResult(DatabaseService::insertChannels(
            {entry(id, "1", "G"), entry(id, "2", "G"), entry(id, "2", "F", ContentType::movie)}));
        awaitResult(DatabaseService::setFavorite(id, "1", ContentType::live, true));
        awaitResult(DatabaseService::setFavorite(id, "2", ContentType::movie, true));
        // Read before the entries are deleted, since the marks are stored in the rows themselves.
        const EntryKeys favorites = awaitResult(DatabaseService::getFavoriteStreamIds(id));
        QCOMPARE(favorites, (EntryKeys {{ContentType::live, "1"}, {ContentType::movie, "2"}}));

        awaitResult(DatabaseService::deleteChannels(id));
        // The live channels return in the opposite order, so a mark put back by position would
        // land on the wrong one. Type and stream id together must decide.
        awaitResult(DatabaseService::insertChannels(
            {entry(id, "2", "G"), entry(id, "1", "G"), entry(id, "1", "F", ContentType::movie),
             entry(id, "2", "F", ContentType::movie), entry(id, "1", "S", ContentType::series)}));
        awaitResult(DatabaseService::restoreFavorites(id, favorites));
        const auto marks = [id](const QString &type) {
            QList<bool> marks;
            for (const Channel &read : awaitResult(DatabaseService::getChannels(id, type)))
                marks.append(read.isFavorite);
            return marks;
        };
        // Live now reads "2", "1" and films "1", "2", so the mark is on the second of each. Series
        // "1" shares its stream id with the favourite channel and stays unmarked.
        QCOMPARE(marks(ContentType::live), (QList<bool> {false, true}));
        QCOMPARE(marks(ContentType::movie), (QList<bool> {false, true}));
        QCOMPARE(marks(ContentType::series), QList<bool> {false});
    }

    // The mark goes to the entry of that stream id and type, whatever its row id.
    void favouriteFollowsStreamIdAndType()
    {
        const qint64 id = addPlaylist();
        awaitResult(
            DatabaseService::insertChannels({entry(id, "1", "G"), entry(id, "1", "F", ContentType::movie)}));
        awaitResult(DatabaseService::setFavorite(id, "1", ContentType::movie, true));
        QVERIFY(!awaitResult(DatabaseService::getChannels(id, ContentType::live))[0].isFavorite);
        QVERIFY(awaitResult(DatabaseService::getChannels(id, ContentType::movie))[0].isFavorite);
        // Series has no rows and so no key at all; an entry with a count of 0 would make the
        // comparison fail.
        const QHash<QString, qint64> counts {{ContentType::live, 1}, {ContentType::movie, 1}};
        QCOMPARE(awaitResult(DatabaseService::countEntries(id)), counts);
    }

    // Rows for an account that is not stored would never be removed, and their stream URLs would keep
    // the password: the store refuses them.
    void writesForAnAccountNotStoredAreRefused()
    {
        const qint64 id = addPlaylist();
        awaitResult(DatabaseService::insertChannels({entry(id, "1", "G")}));
        // The file holds a single account, so the next number belongs to none.
        const qint64 gone = id + 1;
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 awaitResult(DatabaseService::insertChannels({entry(gone, "2", "G")})));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, replaceCatalogue(gone, {{entry(gone, "2", "G")}}));
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError, awaitResult(DatabaseService::toggleHiddenCategory(gone, "G", ContentType::live)));
        // Only the row of the stored account is left: the refused writes added nothing, not even
        // in part.
        QCOMPARE(rawColumn("SELECT COUNT(*) FROM channels"), QStringList {"1"});
        QCOMPARE(rawColumn("SELECT COUNT(*) FROM hidden_categories"), QStringList {"0"});
        QFile file(DatabaseService::databasePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The one accepted row also has the password in its URL, so this covers the normal write
        // as well as the refused ones.
        QVERIFY(!file.readAll().contains(encoded(secretPassword).toUtf8()));
    }

    // Replacing the accounts also clears rows left by accounts removed long ago.
    void replacingAccountsLeavesOneAndNoStrayRows()
    {
        const qint64 first = addPlaylist();
        awaitResult(DatabaseService::insertChannels({entry(first, "1", "G")}));
        awaitResult(DatabaseService::toggleHiddenCategory(first, "G", ContentType::live));
        // Written over the raw connection because the service refuses rows for an account that is
        // not stored, and 999 is not.
        rawDatabase().exec("INSERT INTO channels (playlist_id, stream_id, name, stream_url) "
                           "VALUES (999, 'x', 'Antigo', 'http://old/live/ana/plain/1.ts')");
        const qint64 second = awaitResult(
            DatabaseService::replacePlaylists({std::nullopt, "default", server, "bia", "outra", {}}));
        const QList<Playlist> stored = awaitResult(DatabaseService::getPlaylists());
        QCOMPARE(stored.size(), 1);
        // The returned id belongs to the new account, the only one left.
        QCOMPARE(stored[0].id, second);
        QCOMPARE(stored[0].password, QStringLiteral("outra"));
        // Both the first account's channel and the stray row of 999 are gone.
        QCOMPARE(rawColumn("SELECT COUNT(*) FROM channels"), QStringList {"0"});
        QCOMPARE(rawColumn("SELECT COUNT(*) FROM hidden_categories"), QStringList {"0"});
        awaitResult(DatabaseService::deleteAllPlaylists());
        QVERIFY(awaitResult(DatabaseService::getPlaylists()).isEmpty());
    }

    void replaceCatalogueKeepsFavouritesAndSetsSync()
    {
        const qint64 id = addPlaylist();
        awaitResult(DatabaseService::insertChannels({entry(id, "1", "G"), entry(id, "2", "G")}));
        awaitResult(DatabaseService::setFavorite(id, "2", ContentType::live, true));
        awaitResult(DatabaseService::toggleHiddenCategory(id, "H", ContentType::live));
        // Taken before the replacement, while the old rows still exist, to compare the new ids
        // with.
        const qint64 highestBefore = rawColumn("SELECT max(id) FROM channels").first().toLongLong();
        // Channel "2" was a favourite and moves from group "G" to "H"; "3" is new and has no
        // group; "1" is no longer offered.
        const QList<Channel> live {entry(id, "2", "H"), entry(id, "3", std::nullopt)};
        // The film shares the favourite channel's stream id, not its mark.
        const QList<Channel> movies {entry(id, "4", "F", ContentType::movie),
                                     entry(id, "2", "F", ContentType::movie)};
        const CatalogueStorePlan plan = replaceCatalogue(id, {live, movies});
        const QList<Channel> liveRead = awaitResult(DatabaseService::getChannels(id, ContentType::live));
        QCOMPARE(liveRead.size(), 2);
        QCOMPARE(liveRead[0].streamId, QStringLiteral("2"));
        QVERIFY(liveRead[0].isFavorite);
        QVERIFY(!liveRead[1].isFavorite);
        // Position 1 is film "2", the one that shares its stream id with the favourite channel.
        QVERIFY(!awaitResult(DatabaseService::getChannels(id, ContentType::movie))[1].isFavorite);
        // The account was inserted without a sync time, so the replacement must have set it.
        QVERIFY(awaitResult(DatabaseService::getPlaylists())[0].lastSync.has_value());
        // New rows never take an id given before; the plan tells what reading the rows gives (row
        // ids in the order given, favourite marks, default group) and the hidden categories.
        QCOMPARE_GT(plan.firstId, highestBefore);
        QCOMPARE(plan.asStored(live, 0), liveRead);
        // The offset is the list's place in the whole catalogue. With a firstId of 3, the two live
        // rows are 3 and 4, and the films, starting at offset 2, are 5 and 6.
        QCOMPARE(plan.asStored(movies, live.size()),
                 awaitResult(DatabaseService::getChannels(id, ContentType::movie)));
        QCOMPARE(plan.hiddenCategories.size(), 1);
        QCOMPARE(plan.hiddenCategories[0].groupTitle, QStringLiteral("H"));
    }

    void failedReplaceLeavesCatalogueAsItWas()
    {
        const qint64 id = addPlaylist();
        awaitResult(DatabaseService::insertChannels({entry(id, "1", "G"), entry(id, "2", "G")}));
        // Read before the mark is set; only the row id is compared with it later.
        const QList<Channel> before = awaitResult(DatabaseService::getChannels(id, ContentType::live));
        awaitResult(DatabaseService::setFavorite(id, "1", ContentType::live, true));
        // The store refuses one entry half-way through the new catalogue.
        rawDatabase().exec("CREATE TRIGGER refuse BEFORE INSERT ON channels WHEN NEW.stream_id = 'bad' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // Entry "5" is accepted before "bad" is refused, so the store has to undo that insert as
        // well as the removal of the old rows.
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError,
            replaceCatalogue(id, {{entry(id, "5", "G"), entry(id, "bad", "G"), entry(id, "6", "G")}}));
        const QList<Channel> after = awaitResult(DatabaseService::getChannels(id, ContentType::live));
        QCOMPARE(after.size(), 2);
        // The same row id shows that the old row itself survived and was not written again.
        QCOMPARE(after[0].id, before[0].id);
        QVERIFY(after[0].isFavorite);
        // A failed replacement must not pass for a sync.
        QCOMPARE(awaitResult(DatabaseService::getPlaylists())[0].lastSync, std::nullopt);
    }

    void emptyFavouriteRestoreRunsNoStatement()
    {
        // A folder that cannot exist: any statement would fail to open the database.
        QFile blocker(m_dir.filePath("blocker"));
        // Opening for writing creates a plain file, and no folder can exist beneath a file.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        DatabaseService::setDatabaseFolder(blocker.fileName() + "/db");
        awaitResult(DatabaseService::restoreFavorites(1, {}));
        // The same call with one key does fail, which shows that the empty one passed because it
        // never reached the database.
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError,
            awaitResult(DatabaseService::restoreFavorites(1, EntryKeys {{ContentType::live, "1"}})));
    }

    void passwordNeverReachesTheFile()
    {
        const qint64 id = addPlaylist();
        // Here and in the next URL the password stands unescaped, a spelling that must be caught
        // just like the escaped ones.
        const QString queryUrl = server + "/player_api.php?username=ana&password=" + secretPassword
            + "&action=get_series_info&series_id=4";
        const QString pathUrl = server + "/movie/ana/" + secretPassword + "/8.mp4";
        Channel series = entry(id, "4", "S", ContentType::series);
        series.streamUrl = queryUrl;
        Channel movie = entry(id, "8", "M", ContentType::movie);
        movie.streamUrl = pathUrl;
        // As the Xtream client really writes them: its own escaping in paths and queries.
        const XtreamUrls clientUrls(Playlist {id, "default", server, "ana", secretPassword, {}});
        Channel clientLive = entry(id, "2", "G");
        // Together the five entries cover three spellings of the URL: raw, escaped by Qt and
        // escaped by the client, in paths as well as in queries.
        clientLive.streamUrl = clientUrls.live("2");
        Channel clientSeries = entry(id, "5", "S", ContentType::series);
        clientSeries.streamUrl = clientUrls.seriesInfo("5");
        awaitResult(
            DatabaseService::insertChannels({entry(id, "1", "G"), series, movie, clientLive, clientSeries}));

        QCOMPARE(awaitResult(DatabaseService::getPlaylists())[0].password, secretPassword);
        // Each URL must come back character for character, in the spelling it was written with,
        // not merely as an equivalent URL.
        QCOMPARE(awaitResult(DatabaseService::getChannels(id, ContentType::live))[0].streamUrl,
                 entry(id, "1", "G").streamUrl);
        QCOMPARE(awaitResult(DatabaseService::getChannels(id, ContentType::live))[1].streamUrl,
                 clientLive.streamUrl);
        QCOMPARE(awaitResult(DatabaseService::getChannels(id, ContentType::series))[0].streamUrl, queryUrl);
        QCOMPARE(awaitResult(DatabaseService::getChannels(id, ContentType::series))[1].streamUrl,
                 clientSeries.streamUrl);
        QCOMPARE(awaitResult(DatabaseService::getChannels(id, ContentType::movie))[0].streamUrl, pathUrl);

        QFile file(DatabaseService::databasePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The user name must be found, which proves that the bytes read do hold the account.
        // Without it, the checks below would also pass on an empty file.
        QVERIFY(bytes.contains("ana"));
        QVERIFY(!bytes.contains(secretPassword.toUtf8()));
        QVERIFY(!bytes.contains(encoded(secretPassword).toUtf8()));
        QVERIFY(!bytes.contains(XtreamUrls::encodePathSegment(secretPassword).toUtf8()));
        QVERIFY(!bytes.contains(XtreamUrls::encodeQueryValue(secretPassword).toUtf8()));
    }

    void plainLegacyPasswordStillReads()
    {
        addPlaylist();
        // Writes plain text straight into the column, past the protection the service applies when
        // it stores an account.
        rawDatabase().exec("UPDATE playlists SET password = 'legado123'");
        QCOMPARE(awaitResult(DatabaseService::getPlaylists())[0].password, QStringLiteral("legado123"));
    }

    // With the key lost, the stored password is neither read as the password itself nor put back into
    // stream URLs; the account and its catalogue stay stored for a key that comes back.
    void passwordUnderALostKeyIsRefused()
    {
        // A key of its own, so that removing it leaves the shared key file untouched.
        const QString keyPath = m_dir.filePath("lost/secret.key");
        SecretProtection::setKeyFilePath(keyPath);
        const qint64 id = addPlaylist();
        awaitResult(DatabaseService::insertChannels({entry(id, "1", "G"), entry(id, "2", "G")}));
        // Succeeds only if the file exists, so it also shows that storing the account created the
        // key.
        QVERIFY(QFile::remove(keyPath));
        SecretProtection::setKeyFilePath(keyPath);

        // Each call covers one message, so it is repeated before the second read. A warning that
        // never arrives fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("password cannot be opened here"));
        QVERIFY_THROWS_EXCEPTION(UnreadableSecretError, awaitResult(DatabaseService::getPlaylists()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("password cannot be opened here"));
        QVERIFY_THROWS_EXCEPTION(UnreadableSecretError, awaitResult(DatabaseService::getCatalogue(id)));
        // Counted over the raw connection, which needs no key: the refused reads removed nothing.
        QCOMPARE(rawColumn("SELECT COUNT(*) FROM playlists"), QStringList {"1"});
        QCOMPARE(rawColumn("SELECT COUNT(*) FROM channels"), QStringList {"2"});
        // Later tests rely on the shared key, and init resets only the database folder.
        SecretProtection::setKeyFilePath(m_dir.filePath("keys/secret.key"));
    }

    void brokenDatabaseFailsWithSentence_data()
    {
        QTest::addColumn<bool>("corrupt");
        QTest::newRow("corrupt file") << true;
        QTest::newRow("folder cannot be created") << false;
    }
    void brokenDatabaseFailsWithSentence()
    {
        QFETCH(bool, corrupt);
        if (corrupt) {
            QVERIFY(QDir().mkpath(folder()));
            QFile file(DatabaseService::databasePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // SQLite recognises its files by a fixed text at the start, which 4096 times the
            // letter x does not contain.
            file.write(QByteArray(4096, 'x'));
        } else {
            QFile blocker(m_dir.filePath("not-a-folder"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            // The parent is a plain file, so the folder cannot be made.
            DatabaseService::setDatabaseFolder(blocker.fileName() + "/databases");
        }
        // Caught by hand because the message is checked too. QFAIL returns from the test, so a
        // call that succeeds cannot slip through.
        try {
            awaitResult(DatabaseService::getPlaylists());
            QFAIL("a broken database must fail");
        } catch (const DatabaseError &error) {
            // The message has to read as a finished sentence that names the local database.
            QVERIFY(error.message().endsWith('.'));
            QVERIFY(error.message().contains("banco de dados local"));
        }
    }

    void damagedFileIsSetAsideNeverDeleted_data();
    void damagedFileIsSetAsideNeverDeleted();
};

// A file that cannot be read is reported as damaged, to whoever listens too, and is moved aside with
// the date in its name (never deleted); the next use starts afresh.
void TestDatabase::damagedFileIsSetAsideNeverDeleted_data()
{
    // The three kinds differ in where they show: a bad header spoils the file from its first byte,
    // a truncated file may still open, and a missing table leaves a valid SQLite file without the
    // expected contents.
    QTest::addColumn<QString>("damage");
    QTest::newRow("header overwritten") << "header";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("a table missing") << "table";
}

void TestDatabase::damagedFileIsSetAsideNeverDeleted()
{
    QFETCH(QString, damage);
    const qint64 playlistId = addPlaylist();
    QList<Channel> entries;
    // With 3000 rows the file spans many pages, so cutting it to a third loses real data.
    for (int i = 0; i < 3000; ++i)
        entries.append(entry(playlistId, QString::number(i), "Grupo"));
    awaitResult(DatabaseService::insertChannels(entries));
    DatabaseService::setDatabaseFolder(folder()); // closes the connection
    const QString path = DatabaseService::databasePath();
    QFile file(path);
    if (damage == "table") {
        rawDatabase().exec("DROP TABLE channels");
    } else if (damage == "header") {
        // ReadWrite keeps the rest of the file, while WriteOnly alone would empty it. The 100
        // bytes written cover exactly the SQLite file header.
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(100, '\x5a'));
        file.close();
    } else {
        QVERIFY(file.resize(file.size() / 3));
    }
    // Taken after the damage and before the service opens the file, to compare with what is set
    // aside.
    const QByteArray damaged = [&] {
        QFile copy(path);
        return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
    }();

    QString heard;
    // The listener holds a reference to a local variable, so it is removed below before the test
    // ends.
    DamagedFile::setListener([&heard](const QString &message) { heard = message; });
    try {
        // Damage may show at the first read or only once the channels are read, so both run.
        // Whichever fails first must throw the same kind of error.
        awaitResult(DatabaseService::getPlaylists());
        awaitResult(DatabaseService::getChannels(playlistId, ContentType::live));
        QFAIL("a damaged file must fail");
    } catch (const DatabaseDamagedError &error) {
        QVERIFY2(error.message().contains("danificado"), qPrintable(error.message()));
        // The listener is told the same sentence that the caller gets.
        QCOMPARE(heard, error.message());
    }
    DamagedFile::setListener({});

    // Moves the file and returns its new path, which the checks below use.
    const QString keptAs = awaitResult(DatabaseService::setAsideDamagedDatabase());
    QVERIFY2(QFileInfo(keptAs).fileName().startsWith("tuvora-danificado-"
                                                     + QDate::currentDate().toString(Qt::ISODate)),
             qPrintable(keptAs));
    QFile kept(keptAs);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Equal byte for byte: the file was moved as it stood, without any repair.
    QCOMPARE(kept.readAll(), damaged);
    // The service works again on the same path with a new, empty database, and the next check
    // confirms that this file exists beside the kept one.
    QVERIFY(awaitResult(DatabaseService::getPlaylists()).isEmpty());
    QVERIFY(QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
