/*
 * Checks the addresses that XtreamUrls builds from an account, and which logo addresses
 * sanitizeLogoUrl() lets through. Ordinary credentials are compared with complete literal
 * addresses. Credentials full of delimiters are instead parsed back with QUrl and QUrlQuery, and
 * must come out unchanged, in their own field.
 */
#include "services/xtream_urls.h"
#include "utils/logo_url.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Fixes everything but the credentials. The server address has a port and no slash at the end,
// since the expected paths begin with one.
Playlist account(const QString &user, const QString &password)
{
    return Playlist {1, QStringLiteral("default"), QStringLiteral("http://tv.example:8080"), user, password,
                     {}};
}

} // namespace

class TestXtreamUrls : public QObject
{
    Q_OBJECT

private slots:
    void ordinaryCredentialsGiveThePlainForms()
    {
        // Letters, digits, dot, underscore, hyphen and tilde need no percent-encoding, so the
        // results can be compared as plain text.
        const XtreamUrls urls(account(QStringLiteral("joao.silva_2"), QStringLiteral("Abc-123~")));
        const QString login
            = QStringLiteral("http://tv.example:8080/player_api.php?username=joao.silva_2&password=Abc-123~");
        QCOMPARE(urls.login(), login);
        // An action address is the login address with more parameters after it.
        QCOMPARE(urls.action(QStringLiteral("get_vod_streams")), login + "&action=get_vod_streams");
        QCOMPARE(urls.seriesInfo(QStringLiteral("77")), login + "&action=get_series_info&series_id=77");
        // Live streams take a fixed ".ts", while movies and episodes take the extension from the
        // caller.
        QCOMPARE(urls.live(QStringLiteral("5")),
                 QStringLiteral("http://tv.example:8080/live/joao.silva_2/Abc-123~/5.ts"));
        QCOMPARE(urls.movie(QStringLiteral("9"), QStringLiteral("mkv")),
                 QStringLiteral("http://tv.example:8080/movie/joao.silva_2/Abc-123~/9.mkv"));
        QCOMPARE(urls.episode(QStringLiteral("31"), QStringLiteral("mp4")),
                 QStringLiteral("http://tv.example:8080/series/joao.silva_2/Abc-123~/31.mp4"));
    }

    void delimitersInCredentialsStayInsideTheirField_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        // Left unencoded, this user name would add an action parameter of its own to the query.
        QTest::newRow("ampersand and equals") << "a&action=get_live_streams"
                                              << "x=1&y";
        // A raw "#" would turn the rest of the address into a fragment, and a raw "?" in a stream
        // path would start a query.
        QTest::newRow("fragment and query marks") << "demo#"
                                                  << "p?w#d";
        QTest::newRow("slash and percent") << "us/er"
                                           << "100%/ok";
        // A plus must return as a plus and a space as a space, although some query readers treat
        // the two alike.
        QTest::newRow("plus and space") << "a+b c"
                                        << "+ +";
        QTest::newRow("accents") << "joão"
                                 << "çã";
    }
    void delimitersInCredentialsStayInsideTheirField()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        const XtreamUrls urls(account(user, password));
        const QUrl login(urls.action(QStringLiteral("get_series")));
        QVERIFY(login.isValid());
        QCOMPARE(login.path(), QStringLiteral("/player_api.php"));
        QVERIFY(!login.hasFragment());
        const QUrlQuery query(login);
        // Exactly username, password and action; a fourth item would mean that a credential had
        // broken out of its value.
        QCOMPARE(query.queryItems().size(), 3);
        // Full decoding is asked for because the default form may leave some characters
        // percent-encoded.
        QCOMPARE(query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded), user);
        QCOMPARE(query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded), password);
        QCOMPARE(query.queryItemValue(QStringLiteral("action")), QStringLiteral("get_series"));

        const QUrl stream(urls.movie(QStringLiteral("9"), QStringLiteral("mp4")));
        QVERIFY(!stream.hasQuery() && !stream.hasFragment());
        // The encoded path keeps a slash inside a credential as %2F, so the split finds real
        // separators only. "/movie/user/password/9.mp4" gives five parts, the first of them empty,
        // which puts the user at index 2 and the password at index 3.
        const QStringList segments = stream.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
        QCOMPARE(segments.size(), 5);
        QCOMPARE(QUrl::fromPercentEncoding(segments[2].toUtf8()), user);
        QCOMPARE(QUrl::fromPercentEncoding(segments[3].toUtf8()), password);
    }

    void logoUrlFilter_data()
    {
        QTest::addColumn<std::optional<QString>>("url");
        QTest::addColumn<std::optional<QString>>("kept");
        const auto same = [](const char *text) { return std::optional<QString>(QString::fromUtf8(text)); };
        QTest::newRow("none") << std::optional<QString>() << std::optional<QString>();
        QTest::newRow("white space") << same("  \t") << std::optional<QString>();
        // An accepted address is returned untouched, with its capitals and the space at its end.
        QTest::newRow("http kept as given") << same("http://x/Logo.PNG ") << same("http://x/Logo.PNG ");
        QTest::newRow("https in capitals") << same("HTTPS://x/a.png") << same("HTTPS://x/a.png");
        QTest::newRow("other scheme") << same("ftp://x/a.png") << std::optional<QString>();
        // The scheme has to start at the very first character; leading blanks are not trimmed away
        // before the check.
        QTest::newRow("leading space breaks the scheme")
            << same(" http://x/a.png") << std::optional<QString>();
        // The text ".svg" is refused anywhere in the address and in any case, so a query after it
        // does not hide it, and even the folder ".svgs" rules out a PNG.
        QTest::newRow("svg anywhere") << same("http://x/a.SVG?size=2") << std::optional<QString>();
        QTest::newRow("svg in a folder name") << same("http://x/.svgs/a.png") << std::optional<QString>();
    }
    void logoUrlFilter()
    {
        QFETCH(std::optional<QString>, url);
        QFETCH(std::optional<QString>, kept);
        QCOMPARE(sanitizeLogoUrl(url), kept);
    }
};

QTEST_GUILESS_MAIN(TestXtreamUrls)
#include "tst_xtream_urls.moc"
