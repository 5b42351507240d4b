#include "models/channel.h"
#include "models/dns_entry.h"
#include "models/football_fixture.h"
#include "models/home_filter.h"
#include "models/playlist.h"
#include "models/xtream_series_info.h"
#include "models/xtream_user_info.h"
#include "utils/app_error.h"

#include <QJsonDocument>
#include <QTest>

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void storedChannelWithNullsReadsAsDefaults()
    {
        QVariantMap row = Channel {std::nullopt, 7,   "42",  "Globo",           std::nullopt,
                                   std::nullopt, "u", false, ContentType::live, {}}
                              .toMap();
        row["group_title"] = QVariant();
        row["content_type"] = QVariant();
        const Channel channel = Channel::fromMap(row);
        QCOMPARE(*channel.groupTitle, QStringLiteral("Sem categoria"));
        QCOMPARE(channel.contentType, QStringLiteral("live"));
    }

    void favoriteFlagIsExactlyIntegerOne_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("favorite");
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("1 as 64-bit") << QVariant(qint64(1)) << true;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("null") << QVariant() << false;
        QTest::newRow("text 1") << QVariant(QStringLiteral("1")) << false;
        QTest::newRow("2") << QVariant(2) << false;
    }
    void favoriteFlagIsExactlyIntegerOne()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, favorite);
        QVariantMap row = Channel {1, 1, "s", "n", {}, {}, "u", false, ContentType::live, {}}.toMap();
        row["is_favorite"] = stored;
        QCOMPARE(Channel::fromMap(row).isFavorite, favorite);
    }

    void channelRoundTripAndCopy()
    {
        const Channel channel {
            5,   2, "99", "Matrix", "http://l/x.png", "Filmes", "http://s/1.mp4", true, ContentType::movie,
            1999};
        QCOMPARE(Channel::fromMap(channel.toMap()), channel);
        const Channel copy = channel.copyWith(false);
        QVERIFY(!copy.isFavorite);
        QCOMPARE(copy.copyWith(true), channel);
    }

    void missingRequiredTextFails()
    {
        QVariantMap row = Channel {1, 1, "s", "n", {}, {}, "u", false, ContentType::live, {}}.toMap();
        row.remove("name");
        QVERIFY_THROWS_EXCEPTION(InternalError, Channel::fromMap(row));

        row = Channel {1, 1, "s", "n", {}, {}, "u", false, ContentType::live, {}}.toMap();
        row["playlist_id"] = "um";
        try {
            Channel::fromMap(row);
            QFAIL("no failure");
        } catch (const InternalError &error) {
            QCOMPARE(error.message(), "O campo \"playlist_id\" deveria ser um número inteiro.");
        }
    }

    void playlistKeepsMicroseconds()
    {
        const Playlist playlist {3,     "default", "http://srv",
                                 "ana", "p&ss",    LocalDateTime::fromMicrosSinceEpoch(1767225600123456LL)};
        const Playlist back = Playlist::fromMap(playlist.toMap());
        QCOMPARE(back, playlist);
        QVERIFY(playlist.toMap()["last_sync"].toString().endsWith(".123456"));
        QVERIFY(!playlist.toMap()["last_sync"].toString().contains('Z'));
        QCOMPARE(Playlist::fromMap(Playlist {std::nullopt, "d", "s", "u", "p", {}}.toMap()).lastSync,
                 std::nullopt);
    }

    void dnsEntryFromJson()
    {
        const auto entry = DnsEntry::fromJson(
            QJsonDocument::fromJson("{\"id\": 3.9, \"name\": null, \"url\": \"http://a:8080\"}").object());
        QCOMPARE(entry.id, 3);
        QCOMPARE(entry.name, QString());
        QCOMPARE(entry.url, QStringLiteral("http://a:8080"));
        QCOMPARE(DnsEntry::fromJson({}).id, std::nullopt);
        QCOMPARE(DnsEntry::fromJson(entry.toJson()), entry);
    }

    void dnsEntryWrongTypeFails_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("id text") << QByteArray(R"({"id": "3"})");
        QTest::newRow("name number") << QByteArray(R"({"name": 4})");
        QTest::newRow("url array") << QByteArray(R"({"url": []})");
        QTest::newRow("id beyond 64 bits") << QByteArray(R"({"id": 1e300})");
        QTest::newRow("id just past the largest") << QByteArray(R"({"id": 9223372036854775808})");
        QTest::newRow("id below the smallest") << QByteArray(R"({"id": -1e19})");
    }
    void dnsEntryWrongTypeFails()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(AppException, DnsEntry::fromJson(QJsonDocument::fromJson(json).object()));
    }

    // A number that no integer of the field's size holds is a wrong type, not a garbage id.
    void outOfRangeFixtureNumbersFail()
    {
        const auto team
            = [](const char *json) { return FootballTeam::fromJson(QJsonDocument::fromJson(json).object()); };
        QCOMPARE(team(R"({"id": 9007199254740992, "name": "A"})").id, 9007199254740992);
        QVERIFY_THROWS_EXCEPTION(AppException, team(R"({"id": 1e300, "name": "A"})"));
        QVERIFY_THROWS_EXCEPTION(AppException, team(R"({"id": -1e19, "name": "A"})"));
    }

    void userInfoExpiry_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("hasExpiry");
        QTest::newRow("text 0") << QByteArray(R"({"exp_date": "0"})") << false;
        QTest::newRow("empty") << QByteArray(R"({"exp_date": ""})") << false;
        QTest::newRow("text null") << QByteArray(R"({"exp_date": "null"})") << false;
        QTest::newRow("json null") << QByteArray(R"({"exp_date": null})") << false;
        QTest::newRow("abc") << QByteArray(R"({"exp_date": "abc"})") << false;
        QTest::newRow("absent") << QByteArray(R"({})") << false;
        QTest::newRow("number") << QByteArray(R"({"exp_date": 1893456000})") << true;
        QTest::newRow("text") << QByteArray(R"({"exp_date": "1893456000"})") << true;
    }
    void userInfoExpiry()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, hasExpiry);
        const auto info = XtreamUserInfo::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(info.expDate.has_value(), hasExpiry);
        if (hasExpiry)
            QCOMPARE(info.expDate->toSecsSinceEpoch(), 1893456000);
    }

    void userInfoDefaultsAndNumbers()
    {
        const auto empty = XtreamUserInfo::fromJson({});
        QCOMPARE(empty.status, QStringLiteral("unknown"));
        QCOMPARE(empty.username, QString());
        const auto info = XtreamUserInfo::fromJson(
            QJsonDocument::fromJson(
                R"({"username": "ana", "status": "Active", "max_connections": "2", "active_cons": 1})")
                .object());
        QCOMPARE(info.maxConnections, 2);
        QCOMPARE(info.activeCons, 1);
        QCOMPARE(XtreamUserInfo::fromJson(QJsonDocument::fromJson(R"({"max_connections": "x"})").object())
                     .maxConnections,
                 0);
        const auto nulls = XtreamUserInfo::fromJson(
            QJsonDocument::fromJson(R"({"username": null, "status": null, "active_cons": null})").object());
        QCOMPARE(nulls.username, QString());
        QCOMPARE(nulls.status, QStringLiteral("unknown"));
        QCOMPARE(nulls.activeCons, 0);
    }

    void episodesForMissingSeasonIsEmpty()
    {
        XtreamSeriesInfo info;
        info.seasons = {{1, "Temporada 1"}};
        QVERIFY(info.episodesForSeason(1).isEmpty());
        QVERIFY(info.episodesForSeason(9).isEmpty());
    }

    void homeFilterText()
    {
        QCOMPARE(toString(HomeFilter::Kids), QStringLiteral("HomeFilter.kids"));
        QCOMPARE(toString(HomeFilter::All), QStringLiteral("HomeFilter.all"));
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
