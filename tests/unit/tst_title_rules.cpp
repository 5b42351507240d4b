/*
 * Checks the title rules of TmdbService and TpdbService in two ways: against tables of chosen
 * titles with expected results, and against 20000 generated titles whose results must equal those
 * of the regular expressions in namespace Reference. The Reference functions build on one another:
 * bracketed parts and tags go first, then years, then surplus blanks, and the grouping form and
 * the variant key are made from those stages. The later tests pass short channel lists to the
 * service to check how variants are grouped, which channel is picked for a lookup and how the
 * variants are labelled.
 */
#include "services/tmdb_service.h"
#include "services/tpdb_service.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {

// A logo or group left out stays nullopt, which is a different input from an empty string; the
// lookup rows use both.
Channel movie(const QString &name, std::optional<QString> logo = std::nullopt,
              std::optional<QString> group = std::nullopt)
{
    Channel channel;
    channel.name = name;
    channel.logoUrl = std::move(logo);
    channel.groupTitle = std::move(group);
    channel.contentType = ContentType::movie;
    return channel;
}

// Reduces a group to its names in list order, so one comparison checks both membership and order.
QStringList names(const QList<Channel> &channels)
{
    QStringList result;
    for (const Channel &channel : channels)
        result.append(channel.name);
    return result;
}

// The title rules written directly as the patterns they were specified with; the fast scanners
// must agree with them on any input.
namespace Reference {

// Group 1 is the four digits without their delimiters. A match uses up the delimiter on both
// sides, so two years that share one delimiter give only the first: in "2012 2009" the space
// belongs to the match of 2012 and nothing is left to stand before 2009.
const QRegularExpression yearPattern(QStringLiteral(R"((?:^|[\s\(\[\-\.])((19|20)\d{2})(?:[\s\)\]\-\.]|$))"));

// Edits the caller's string and returns that same string, so calls can be chained. The matches are
// lazy, so a pair ends at its first closing sign, and an opening sign without a partner stays. The
// order counts: "[(]a)" loses "[(]" first and leaves "a)", while removing round brackets first
// would leave "[". A dot does not match a line feed, so a pair split by one stays too.
QString &withoutBrackets(QString &text)
{
    static const QRegularExpression square(QStringLiteral(R"(\[.*?\])"));
    static const QRegularExpression round(QStringLiteral(R"(\(.*?\))"));
    static const QRegularExpression bars(QStringLiteral(R"(\|.*?\|)"));
    return text.remove(square).remove(round).remove(bars);
}

// Takes a copy, because withoutBrackets() changes the string it is given.
QString withoutTags(QString text)
{
    // Alternatives are tried from left to right, so DUBLADO must stand before DUB and LEGENDADO
    // before LEG; otherwise "LEGENDADO" would leave "ENDADO" behind. There is no word boundary, so
    // "Legend" loses its first three letters and becomes "end".
    static const QRegularExpression tags(
        QStringLiteral("DUBLADO|LEGENDADO|NACIONAL|DUAL|FHD|UHD|DUB|LEG|4K|HD"),
        QRegularExpression::CaseInsensitiveOption);
    return withoutBrackets(text).remove(tags);
}

QString withoutYears(QString text)
{
    // Round and square brackets are not delimiters here, unlike in yearPattern, because
    // withoutBrackets() has normally taken bracketed years away by now. The delimiters go with the
    // year and one space takes their place, which keeps the neighbouring words apart:
    // "Matrix.1999.1080p" becomes "Matrix 1080p".
    static const QRegularExpression year(QStringLiteral(R"((?:^|[\s\-\.])(?:19|20)\d{2}(?:[\s\-\.]|$))"));
    return text.replace(year, QStringLiteral(" "));
}

QString cleanTitle(const QString &title)
{
    // Runs of two or more blanks shrink to one space; a single tab inside the title is left as it
    // is. "Matrix (1999) [L] 4K" is "Matrix" and three spaces at this point, and trimmed() takes
    // the rest.
    static const QRegularExpression blanks(QStringLiteral(R"(\s{2,})"));
    return withoutYears(withoutTags(title)).replace(blanks, QStringLiteral(" ")).trimmed();
}

QString grouping(QString text)
{
    // Keeps ASCII letters and digits, the accented Latin letters from U+00C0 to U+024F, and white
    // space, which the next pattern then removes. "Duna - Parte Dois" ends as "dunapartedois", and
    // "Chefão" keeps its accent.
    static const QRegularExpression others(QStringLiteral("[^a-zA-Z0-9\\x{00C0}-\\x{024F}\\s]"));
    static const QRegularExpression spaces(QStringLiteral(R"(\s+)"));
    return text.remove(others).remove(spaces).toLower().trimmed();
}

QString normalizeForGrouping(const QString &title)
{
    // For a title made of years this first form is empty, so the second attempt leaves the years
    // in: "1917 (2019)" loses its bracket, then 1917, and falls back to "1917". Without the
    // fallback, titles of that kind would all share an empty name.
    const QString first = grouping(withoutYears(withoutTags(title)));
    return first.isEmpty() ? grouping(withoutTags(title)) : first;
}

QString adultCleanTitle(QString title)
{
    // Anchored to the start, so one leading marker goes, together with an optional colon and one
    // dash. Adulto precedes Adult and Porno precedes Porn, because the shorter word would match
    // first and leave an "o".
    static const QRegularExpression marker(
        QStringLiteral(
            R"(^\s*(?:XXX|Adulto|Adult|Porno|Porn|Erotico|Erótico|Erotic|18\+|\+18|NSFW)\s*:?\s*[-–—]?\s*)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags = [] {
        // Longest first, so that at any position the longest tag is the one removed.
        QStringList list {"4K",        "2160p",  "1080p",     "720p",  "480p",   "HD",       "FHD",
                          "UHD",       "SD",     "DUB",       "LEG",   "DUAL",   "NACIONAL", "DUBLADO",
                          "LEGENDADO", "SUBBED", "SUBTITLED", "REMUX", "WEB-DL", "WEBDL",    "WEBRip",
                          "BluRay",    "BRRip",  "DVDRip",    "60FPS", "30FPS",  "HEVC",     "x264",
                          "x265",      "H264",   "H265"};
        // DUB stands before DUBLADO in the list; unsorted, the joined pattern would take DUB and
        // leave "LADO".
        std::stable_sort(list.begin(), list.end(),
                         [](const QString &a, const QString &b) { return a.size() > b.size(); });
        for (QString &tag : list)
            tag = QRegularExpression::escape(tag);
        return QRegularExpression(list.join(u'|'), QRegularExpression::CaseInsensitiveOption);
    }();
    static const QRegularExpression blanks(QStringLiteral(R"(\s{2,})"));
    // The chain works on title itself through the returned reference, so the next line sees the
    // result. Brackets go before the marker because a leading "[HD]" would keep the marker away
    // from the start of the text.
    withoutBrackets(title).remove(marker).remove(tags);
    return withoutYears(title).replace(blanks, QStringLiteral(" ")).trimmed();
}

QList<int> allYears(const QString &title)
{
    QList<int> years;
    // Uses group 1, since the whole match can include delimiters and "(1999)" would convert to 0.
    // Years come in title order and duplicates are kept.
    for (auto it = yearPattern.globalMatch(title); it.hasNext();)
        years.append(it.next().captured(1).toInt());
    return years;
}

// Steps of the key as written: the normalised title, "|", and for a title made of years only the
// last year that differs from the first, otherwise the first year.
QString variantKey(const QString &title)
{
    const QList<int> years = allYears(title);
    QString year;
    // An empty clean title together with at least one year means that the title is itself a year,
    // so the first year is the name and another one has to serve as release year.
    if (cleanTitle(title).isEmpty() && !years.isEmpty()) {
        // Walks back from the last year and stops at the first that differs from the front. "1917
        // (2019)" gives 2019 and the key "1917|2019"; "2019 (2019)" finds none and gives "2019|".
        for (auto it = years.crbegin(); it != years.crend() && year.isEmpty(); ++it) {
            if (*it != years.front())
                year = QString::number(*it);
        }
    } else if (!years.isEmpty()) {
        // The first year wins even when it belongs to the name: "Blade Runner 2049 (2017)" gets
        // 2049.
        year = QString::number(years.front());
    }
    return normalizeForGrouping(title) + u'|' + year;
}

} // namespace Reference

} // namespace

// Qt Test runs the private slots. A slot with a partner ending in _data runs once per row of that
// table, and QFETCH reads the columns by name, so the variable, its type and the column must
// agree.
class TestTitleRules : public QObject
{
    Q_OBJECT

private slots:
    void years_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<int>>("years");
        QTest::newRow("parenthesised") << "Matrix (1999) [L] 4K" << QList<int> {1999};
        QTest::newRow("number before the year") << "Blade Runner 2049 (2017)" << QList<int> {2049, 2017};
        QTest::newRow("year as title") << "1917 (2019)" << QList<int> {1917, 2019};
        QTest::newRow("one space between two years") << "2012 2009" << QList<int> {2012};
        QTest::newRow("dotted") << "Matrix.1999.1080p" << QList<int> {1999};
        QTest::newRow("bracketed") << "Filme [2001]" << QList<int> {2001};
        QTest::newRow("duplicates kept") << "2019 (2019)" << QList<int> {2019, 2019};
        QTest::newRow("glued to a word") << "Matrix1999" << QList<int> {};
        // 1999 is found at the start, but the fifth digit is no delimiter, so the match fails.
        QTest::newRow("five digits") << "19999" << QList<int> {};
        QTest::newRow("outside 1900-2099") << "Filme 1899 2100" << QList<int> {};
        QTest::newRow("empty") << "" << QList<int> {};
    }
    void years()
    {
        QFETCH(QString, title);
        QFETCH(QList<int>, years);
        QCOMPARE(TmdbService::extractAllYears(title), years);
        // The single year must be the front of the full list, and nullopt, not 0, when the list is
        // empty.
        QCOMPARE(TmdbService::extractYear(title),
                 years.isEmpty() ? std::optional<int>() : std::optional<int>(years.front()));
    }

    void titleForms_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("clean");
        QTest::addColumn<QString>("normalized");
        // True needs both an empty clean title and a year: "1917" qualifies, "4K" cleans to
        // nothing but has no year, and "2012 2009" still has "2009" left.
        QTest::addColumn<bool>("isYear");
        QTest::addColumn<QString>("key");
        QTest::newRow("tags and year") << "Matrix (1999) [L] 4K"
                                       << "Matrix"
                                       << "matrix" << false << "matrix|1999";
        QTest::newRow("language tag") << "Duna - Parte Dois 2024 DUBLADO"
                                      << "Duna - Parte Dois"
                                      << "dunapartedois" << false << "dunapartedois|2024";
        QTest::newRow("year only title") << "1917 (2019)"
                                         << ""
                                         << "1917" << true << "1917|2019";
        QTest::newRow("year alone") << "1917"
                                    << ""
                                    << "1917" << true << "1917|";
        QTest::newRow("same year twice") << "2019 (2019)"
                                         << ""
                                         << "2019" << true << "2019|";
        QTest::newRow("title with a year") << "Matrix 1999"
                                           << "Matrix"
                                           << "matrix" << false << "matrix|1999";
        QTest::newRow("no year") << "Matrix 4K"
                                 << "Matrix"
                                 << "matrix" << false << "matrix|";
        QTest::newRow("tag inside a word") << "Legend 2015"
                                           << "end"
                                           << "end" << false << "end|2015";
        QTest::newRow("number taken as the year") << "Blade Runner 2049 (2017)"
                                                  << "Blade Runner"
                                                  << "bladerunner" << false << "bladerunner|2049";
        // 1080p is not among the tags of this rule, so it stays in the name and in the key; the
        // adult title rule does remove it.
        QTest::newRow("dots") << "Matrix.1999.1080p"
                              << "Matrix 1080p"
                              << "matrix1080p" << false << "matrix1080p|1999";
        // The lone bracket survives cleaning, and the grouping form then drops the sign but keeps
        // the letter after it.
        QTest::newRow("unclosed bracket") << "Matrix [L"
                                          << "Matrix [L"
                                          << "matrixl" << false << "matrixl|";
        QTest::newRow("accents kept") << "O Poderoso Chefão"
                                      << "O Poderoso Chefão"
                                      << "opoderosochefão" << false << "opoderosochefão|";
        QTest::newRow("second year stays in the title") << "2012 2009"
                                                        << "2009"
                                                        << "2009" << false << "2009|2012";
        QTest::newRow("longest tag goes whole") << "Cena LEGENDADO"
                                                << "Cena"
                                                << "cena" << false << "cena|";
        // The bars pair up as first with second and third with fourth. A greedy match would run
        // from the first bar to the last and take Avatar with it.
        QTest::newRow("bars") << "|4K| Avatar |DUB|"
                              << "Avatar"
                              << "avatar" << false << "avatar|";
        QTest::newRow("tags only") << "4K"
                                   << ""
                                   << "" << false << "|";
        QTest::newRow("empty") << ""
                               << ""
                               << "" << false << "|";
    }
    void titleForms()
    {
        QFETCH(QString, title);
        QFETCH(QString, clean);
        QFETCH(QString, normalized);
        QFETCH(bool, isYear);
        QFETCH(QString, key);
        QCOMPARE(TmdbService::cleanTitle(title), clean);
        QCOMPARE(TmdbService::normalizeForGrouping(title), normalized);
        QCOMPARE(TmdbService::titleIsYear(title), isYear);
        QCOMPARE(TmdbService::variantKey(title), key);
    }

    // The scanners against the patterns themselves, over random titles built from the pieces that
    // make the rules interesting (delimiters, years, tags in any case, line breaks, accents).
    void scannersAgreeWithThePatterns()
    {
        // Some pieces sit on the edge of a rule: U+0250 is the first character past the range that
        // grouping() keeps, and U+212A, the Kelvin sign, equals K when case is ignored, so "4"
        // followed by it counts as the tag 4K.
        static const QStringList pieces {
            "[",   "]",         "(",      ")",      "|",   " ",        "  ",      "\t",     "\n",
            "\r",  "\v",        "\u00A0", "-",      ".",   "1917",     "2019",    "2049",   "20",
            "19",  "99",        "0",      "1",      "4K",  "4k",       "4\u212A", "dub",    "Dublado",
            "LEG", "legendado", "HD",     "fhd",    "UHD", "Nacional", "dual",    "Matrix", "é",
            "Ç",   "ß",         "\u0130", "\u0250", ":",   "&",        "x"};
        // The fixed seed produces the same titles in each run, so a mismatch can be repeated.
        QRandomGenerator random(20261215);
        for (int i = 0; i < 20000; ++i) {
            QString title;
            // The upper bound is excluded, so a title has 1 to 13 pieces.
            const int count = random.bounded(1, 14);
            for (int p = 0; p < count; ++p)
                title += pieces[random.bounded(pieces.size())];
            QCOMPARE(TmdbService::cleanTitle(title), Reference::cleanTitle(title));
            QCOMPARE(TmdbService::normalizeForGrouping(title), Reference::normalizeForGrouping(title));
            QCOMPARE(TmdbService::extractAllYears(title), Reference::allYears(title));
            QCOMPARE(TmdbService::variantKey(title), Reference::variantKey(title));
            QCOMPARE(TpdbService::cleanTitle(title), Reference::adultCleanTitle(title));
        }
    }

    void groupsKeepFirstOccurrenceOrder()
    {
        // Six titles with four keys: "matrix|1999" and "duna|2021" twice each, "matrix|" for the
        // Matrix without a year, and "|" for the empty name. The missing year therefore keeps
        // "Matrix 4K" out of the 1999 group.
        const QList<Channel> movies {movie("Matrix (1999) [L]"), movie("Duna 2021"),
                                     movie("Matrix 1999 4K"),    movie("Matrix 4K"),
                                     movie("Duna (2021) DUB"),   movie("")};
        const auto groups = TmdbService::groupMovieVariants(movies);
        QCOMPARE(groups.size(), 4);
        // Groups stand in the order of their first member, and members keep their input order.
        QCOMPARE(names(groups[0]), (QStringList {"Matrix (1999) [L]", "Matrix 1999 4K"}));
        QCOMPARE(names(groups[1]), (QStringList {"Duna 2021", "Duna (2021) DUB"}));
        QCOMPARE(names(groups[2]), (QStringList {"Matrix 4K"}));
        QCOMPARE(names(groups[3]), (QStringList {""}));
        QVERIFY(TmdbService::groupMovieVariants({}).isEmpty());
    }

    void bestChannelForLookup_data()
    {
        QTest::addColumn<QList<Channel>>("group");
        QTest::addColumn<QString>("expected");
        // The second channel wins because 1917 and 2019 together tell the name from the release
        // year.
        QTest::newRow("year title prefers two different years")
            << QList<Channel> {movie("1917"), movie("1917 (2019)")} << "1917 (2019)";
        // With no second year to be found the first channel is taken, even though the later one
        // has a logo.
        QTest::newRow("year title without a second year")
            << QList<Channel> {movie("1917"), movie("1917 4K", "l")} << "1917";
        // An empty logo string counts as no logo, so the choice moves on to the second channel.
        QTest::newRow("first with a logo")
            << QList<Channel> {movie("Matrix", ""), movie("Matrix 4K", "l")} << "Matrix 4K";
        QTest::newRow("no logo at all") << QList<Channel> {movie("Matrix"), movie("Matrix 4K")} << "Matrix";
    }
    void bestChannelForLookup()
    {
        QFETCH(QList<Channel>, group);
        QFETCH(QString, expected);
        QCOMPARE(TmdbService::bestChannelForLookup(group).name, expected);
    }

    void variantLabels_data()
    {
        QTest::addColumn<QList<Channel>>("group");
        QTest::addColumn<QStringList>("labels");
        // "[L]" is read as LEG, and a name without any tag gets the fallback HD. No label repeats
        // here, so none is numbered.
        QTest::newRow("each kind once") << QList<Channel> {movie("Matrix [L] 4K"), movie("Matrix 4K"),
                                                           movie("Matrix DUB"), movie("Matrix")}
                                        << QStringList {"LEG 4K", "4K", "DUB", "HD"};
        QTest::newRow("repeated fallback")
            << QList<Channel> {movie("Matrix"), movie("Matrix HD")} << QStringList {"HD 1", "HD 2"};
        // Numbers are counted per complete label: DUB occurs twice and becomes "DUB 1" and "DUB
        // 2", while "DUB FHD" and HD occur once and stay bare.
        QTest::newRow("numbered per label")
            << QList<Channel> {movie("A DUB"), movie("A"), movie("A dublado FHD"), movie("A DUB")}
            << QStringList {"DUB 1", "HD", "DUB FHD", "DUB 2"};
        // The group title is read as well, and its LEGENDADOS wins over the DUB in the name.
        QTest::newRow("category counts")
            << QList<Channel> {movie("Matrix DUB", {}, "FILMES LEGENDADOS")} << QStringList {"LEG"};
        QTest::newRow("lower case name")
            << QList<Channel> {movie("matrix legendado fhd")} << QStringList {"LEG FHD"};
        QTest::newRow("empty group") << QList<Channel> {} << QStringList {};
    }
    void variantLabels()
    {
        QFETCH(QList<Channel>, group);
        QFETCH(QStringList, labels);
        QCOMPARE(TmdbService::buildVariantLabels(group), labels);
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc include after it is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestTitleRules)
#include "tst_title_rules.moc"
