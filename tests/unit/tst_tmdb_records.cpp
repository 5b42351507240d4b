/*
 * Checks how JSON objects become movie, episode, series and trending records, and what the records
 * derive from them, such as run time text, year and image addresses. The tests hand an object and
 * an image base to fromJson() and compare fields and getters. Two outcomes are kept apart
 * throughout: a null or missing value gives an empty result, while a value of the wrong type
 * raises AppException. The last test reads a movie through Qt's property system instead of through
 * C++ members.
 */
#include "models/tmdb_episode_detail.h"
#include "models/tmdb_movie.h"
#include "models/tmdb_series.h"
#include "models/tmdb_trending_item.h"
#include "utils/app_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QTest>

namespace {

// Has no slash at the end, because the image getters continue with "/t/p/" and a size.
const QString imageBase = QStringLiteral("http://img.test");

// Text that does not parse gives an empty object, not an error, so a slip in a literal shows up as
// missing fields.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TestTmdbRecords : public QObject
{
    Q_OBJECT

private slots:
    void runtimeFormatted_data()
    {
        // The column holds QJsonValue so that rows can carry null, whole numbers and reals alike.
        // A default QJsonValue is null, so the "absent" row tests a key that is present with a
        // null value.
        QTest::addColumn<QJsonValue>("runtime");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << QJsonValue() << "";
        QTest::newRow("zero") << QJsonValue(0) << "";
        QTest::newRow("minutes only") << QJsonValue(45) << "45min";
        // The minutes are written even when they are 0, while a run time below 60 has no hour
        // part. 135 is 2 * 60 + 15 and reads "2h 15min".
        QTest::newRow("one hour") << QJsonValue(60) << "1h 0min";
        QTest::newRow("two hours") << QJsonValue(120) << "2h 0min";
        QTest::newRow("hours and minutes") << QJsonValue(135) << "2h 15min";
        // JSON does not tell 59 from 59.0, so a real without a fraction must pass; 90.5 is refused
        // in the table of wrong types.
        QTest::newRow("whole number written as real") << QJsonValue(59.0) << "59min";
    }
    void runtimeFormatted()
    {
        QFETCH(QJsonValue, runtime);
        QFETCH(QString, text);
        // One object feeds both record types, which must format the run time alike.
        const QJsonObject object {{"runtime", runtime}};
        QCOMPARE(TmdbMovie::fromJson(object, imageBase).runtimeFormatted(), text);
        QCOMPARE(TmdbEpisodeDetail::fromJson(object, imageBase).runtimeFormatted(), text);
    }

    void yearIsTheStartOfTheDate_data()
    {
        QTest::addColumn<QJsonValue>("date");
        QTest::addColumn<QString>("year");
        QTest::newRow("full date") << QJsonValue("1999-03-31") << "1999";
        // Fewer than four characters give no year at all, not a shortened one.
        QTest::newRow("too short") << QJsonValue("199") << "";
        QTest::newRow("empty") << QJsonValue("") << "";
        QTest::newRow("null") << QJsonValue() << "";
    }
    void yearIsTheStartOfTheDate()
    {
        QFETCH(QJsonValue, date);
        QFETCH(QString, year);
        QCOMPARE(TmdbMovie::fromJson({{"release_date", date}}, imageBase).year(), year);
        QCOMPARE(TmdbSeries::fromJson({{"id", 1}, {"first_air_date", date}}, imageBase).year(), year);
    }

    void trendingEntryNamesFollowTheList()
    {
        using Source = TmdbTrendingItem::Source;
        // The entry carries the movie names and the series names side by side, so the result shows
        // which set the source selects: title, original_title and release_date for movies, name,
        // original_name and first_air_date for series.
        const QJsonObject entry = json(R"({"id":7,"title":"Filme","name":"Série","original_title":"Film",
            "original_name":"Series","release_date":"2020-01-02","first_air_date":"2021-03-04",
            "vote_average":8,"poster_path":"/p.png","backdrop_path":null})");
        const TmdbTrendingItem movie = TmdbTrendingItem::fromJson(entry, Source::TrendingMovies, imageBase);
        QCOMPARE(movie.title, QStringLiteral("Filme"));
        QCOMPARE(movie.originalTitle, std::optional<QString>("Film"));
        QCOMPARE(movie.releaseDate, std::optional<QString>("2020-01-02"));
        QCOMPARE(movie.voteAverage, 8.0);
        QCOMPARE(movie.posterUrl(), QStringLiteral("http://img.test/t/p/w500/p.png"));
        // A null path gives an empty address, not the image base with nothing after it.
        QCOMPARE(movie.backdropUrl(), QString());
        const TmdbTrendingItem series = TmdbTrendingItem::fromJson(entry, Source::TrendingSeries, imageBase);
        QCOMPARE(series.title, QStringLiteral("Série"));
        QCOMPARE(series.originalTitle, std::optional<QString>("Series"));
        QCOMPARE(series.releaseDate, std::optional<QString>("2021-03-04"));
        // For the two kids sources the original title stays unset, although the entry has one
        // under both keys.
        QCOMPARE(TmdbTrendingItem::fromJson(entry, Source::KidsMovies, imageBase).originalTitle,
                 std::nullopt);
        QCOMPARE(TmdbTrendingItem::fromJson(entry, Source::KidsSeries, imageBase).originalTitle,
                 std::nullopt);
        // A missing name leaves the title empty and raises nothing.
        QCOMPARE(TmdbTrendingItem::fromJson(json(R"({"id":1})"), Source::KidsSeries, imageBase).title,
                 QString());
    }

    void creditsGiveCastAndDirector()
    {
        QJsonArray cast;
        // Twelve members named "0" to "11" go in and the first ten are kept, so the last name is
        // "9".
        for (int i = 0; i < 12; ++i)
            cast.append(QJsonObject {{"name", QString::number(i)}});
        // The writer comes first to show that the director is found by job and not by position; of
        // two directors the first one counts.
        const QJsonArray crew {QJsonObject {{"job", "Writer"}, {"name", "Autora"}},
                               QJsonObject {{"job", "Director"}, {"name", "Primeira"}},
                               QJsonObject {{"job", "Director"}, {"name", "Segunda"}}};
        const TmdbMovie movie
            = TmdbMovie::fromJson({{"credits", QJsonObject {{"cast", cast}, {"crew", crew}}}}, imageBase);
        QCOMPARE(movie.cast.size(), 10);
        QCOMPARE(movie.cast.last().name, QStringLiteral("9"));
        QCOMPARE(movie.director, std::optional<QString>("Primeira"));

        // An empty object is valid input: lists and title are empty, the vote is 0, and the
        // director is unset.
        const TmdbMovie bare = TmdbMovie::fromJson({}, imageBase);
        QVERIFY(bare.cast.isEmpty() && !bare.director && bare.genres.isEmpty() && bare.title.isEmpty());
        QCOMPARE(bare.voteAverage, 0.0);
    }

    void wrongTypesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("movie");
        QTest::newRow("title as number") << QByteArray(R"({"title":1})");
        QTest::newRow("fractional runtime") << QByteArray(R"({"runtime":90.5})");
        QTest::newRow("vote as text") << QByteArray(R"({"vote_average":"7.5"})");
        // A genre has to be an object; a bare string in the list is refused.
        QTest::newRow("genre without a name object") << QByteArray(R"({"genres":["Ação"]})");
        QTest::newRow("credits as list") << QByteArray(R"({"credits":[]})");
    }
    void wrongTypesAreRefused()
    {
        QFETCH(QByteArray, movie);
        // The check accepts AppException and types derived from it; no exception, or one of
        // another type, fails the row.
        QVERIFY_THROWS_EXCEPTION(AppException, TmdbMovie::fromJson(json(movie.constData()), imageBase));
    }

    // The screens read the records through their properties.
    void screensReadProperties()
    {
        const TmdbMovie movie = TmdbMovie::fromJson(
            json(
                R"({"title":"Matrix","runtime":136,"credits":{"cast":[{"name":"Ana","profile_path":"/a.png"}]}})"),
            imageBase);
        const QMetaObject &meta = TmdbMovie::staticMetaObject;
        // TmdbMovie is a gadget and not a QObject, so the value is read with readOnGadget() from
        // the address of the record.
        const auto read = [&](const char *name) {
            return meta.property(meta.indexOfProperty(name)).readOnGadget(&movie);
        };
        QCOMPARE(read("runtimeFormatted").toString(), QStringLiteral("2h 16min"));
        QCOMPARE(read("overview").toString(), QString());
        // The cast property arrives as a list of variants, and its entries unpack to
        // TmdbCastMember. Profile pictures use the size w185, posters w500.
        const QVariantList cast = read("cast").toList();
        QCOMPARE(cast.size(), 1);
        QCOMPARE(cast.first().value<TmdbCastMember>().profileUrl(),
                 QStringLiteral("http://img.test/t/p/w185/a.png"));
    }
};

QTEST_GUILESS_MAIN(TestTmdbRecords)
#include "tst_tmdb_records.moc"
