/*
 * Checks how channel groups and titles are classed as adult, how titles are cleaned and searched
 * for tags, and how a scene is built from JSON. Most checks are table-driven: a slot ending in
 * _data fills rows, and the slot with the same name minus that ending runs once per row and
 * compares the real result with the expected columns. The rows record exact outcomes, including
 * matches inside words and list order, so a changed keyword list or matching rule shows up as a
 * named failing row. The code under test is called through static functions, and the tests share
 * no state beyond one reused table.
 */
#include "models/tpdb_scene.h"
#include "services/tpdb_service.h"
#include "utils/adult_content.h"

#include <QJsonDocument>
#include <QTest>

using OptionalText = std::optional<QString>;

// Qt Test finds the private slots through the meta-object and runs them by name, so renaming a
// test slot without its _data partner cuts it off from its rows.
class TestAdultRules : public QObject
{
    Q_OBJECT

private slots:
    // Group and name have separate expected results because they are judged by different rules. A
    // row such as "Filmes" with "Filme XXX" shows both staying false.
    void classification_data()
    {
        // Column names and types must match the QFETCH calls in the test body, since the lookup is
        // by text at run time. OptionalText keeps an absent group distinct from an empty one; both
        // are expected to be non-adult.
        QTest::addColumn<OptionalText>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("adultCategory");
        QTest::addColumn<bool>("adultName");
        QTest::newRow("keyword after lower-casing") << OptionalText("ADULTOS 24H") << "Cena" << true << false;
        // A group keyword need not stand as a word of its own. The same words in the name column
        // leave adultName false, so group keywords are not applied to titles.
        QTest::newRow("keyword inside a word")
            << OptionalText("Canal Brasil") << "Canal Brasil HD" << true << false;
        QTest::newRow("porn inside a word") << OptionalText("Pornografia") << "x" << true << false;
        QTest::newRow("accented keyword") << OptionalText("ERÓTICOS") << "x" << true << false;
        QTest::newRow("plus eighteen") << OptionalText("Filmes +18") << "x" << true << false;
        QTest::newRow("ordinary group") << OptionalText("Filmes | Ação") << "Matrix" << false << false;
        // The title alone can mark a channel: the group is empty, yet the bracketed marker makes
        // adultName true. Compare "Filme XXX" below, where the same letters without brackets do
        // not count.
        QTest::newRow("empty group, marked title") << OptionalText("") << "Filme [XXX]" << false << true;
        QTest::newRow("absent group") << OptionalText() << "Matrix" << false << false;
        QTest::newRow("marker needs its brackets") << OptionalText("Filmes") << "Filme XXX" << false << false;
        QTest::newRow("studio marker") << OptionalText("Filmes") << "BRAZZERS - Cena" << false << true;
        QTest::newRow("bracketed adulto") << OptionalText() << "[Adulto] Cena" << false << true;
        QTest::newRow("empty name") << OptionalText() << "" << false << false;
    }
    void classification()
    {
        QFETCH(OptionalText, group);
        QFETCH(QString, name);
        QFETCH(bool, adultCategory);
        QFETCH(bool, adultName);
        QCOMPARE(AdultContent::isAdultCategory(group), adultCategory);
        QCOMPARE(AdultContent::isAdultName(name), adultName);
        // The combined check must equal the OR of the two single checks for each row, so either a
        // group or a name is enough.
        QCOMPARE(AdultContent::isAdult(group, name), adultCategory || adultName);
    }

    // Each row pairs a raw title with the exact text left after cleaning, including trimmed blanks
    // and separators. For "XXX: Scene Title 2019 HD" the marker with its colon, the bare year and
    // the quality tag all go, leaving "Scene Title".
    void cleanTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("clean");
        QTest::newRow("brackets, year, quality") << "[XXX] Brazzers - Scene Name (2021) 1080p"
                                                 << "Brazzers - Scene Name";
        QTest::newRow("leading marker with colon") << "XXX: Scene Title 2019 HD"
                                                   << "Scene Title";
        // The separator here is an en dash, not a hyphen, so both characters have to be accepted
        // after a leading marker.
        QTest::newRow("leading marker with en dash") << "Adulto – Cena Final"
                                                     << "Cena Final";
        QTest::newRow("plus eighteen marker") << "+18 - Cena"
                                              << "Cena";
        // Tags that share a beginning must be tried longest first. If a shorter one such as DUB
        // were removed before DUBLADO, "LADO" would stay in the title.
        QTest::newRow("longest tag goes whole") << "Cena DUBLADO"
                                                << "Cena";
        QTest::newRow("release words") << "Cena WEB-DL x264 HEVC"
                                       << "Cena";
        // Removal works on substrings: the letters "sd" inside "Tuesday" are taken out, which
        // gives "Tueay". Adding word boundaries to the cleaning would change this row.
        QTest::newRow("tag inside a word") << "Tuesday"
                                           << "Tueay";
        // An unbracketed marker is stripped at the start of a title but kept at the end, unlike
        // release words and quality tags, which also go from the end.
        QTest::newRow("marker only at the start") << "Cena XXX"
                                                  << "Cena XXX";
        QTest::newRow("empty") << ""
                               << "";
    }
    void cleanTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, clean);
        QCOMPARE(TpdbService::cleanTitle(title), clean);
    }

    // One table serves three detectors, and a column left empty means that detector must find
    // nothing. It is also used by filterTagsAtOnce_data, so a new row here tests both ways of
    // detecting tags.
    void detection_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<OptionalText>("quality");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<OptionalText>("studio");
        QTest::newRow("quality as listed")
            << "Scene 1080p" << OptionalText("1080p") << QStringList() << OptionalText();
        // The result is the matching list entry, not the word in the title: "FHD" contains "HD",
        // and "HD" is what comes back.
        QTest::newRow("FHD gives HD") << "Scene FHD" << OptionalText("HD") << QStringList() << OptionalText();
        // Position in the title does not matter. "1080p" stands first, but "4K" is expected
        // because it is reached earlier in the list, and it is returned in the list's upper case
        // although the title has "4k".
        QTest::newRow("list order wins")
            << "Scene 1080p 4k" << OptionalText("4K") << QStringList() << OptionalText();
        QTest::newRow("substring SD") << "Tuesday" << OptionalText("SD") << QStringList() << OptionalText();
        QTest::newRow("nothing") << "Scene" << OptionalText() << QStringList() << OptionalText();
        // Categories come back in list order, here Teen, Anal, POV, the reverse of the title.
        // QStringList comparison depends on order, so rearranging the list breaks this row.
        QTest::newRow("categories in list order")
            << "POV Anal Teen" << OptionalText() << QStringList {"Teen", "Anal", "POV"} << OptionalText();
        // A hit does not use up its letters: one word yields both "Transgender" and the shorter
        // "Trans" contained in it.
        QTest::newRow("overlapping categories")
            << "Transgender" << OptionalText() << QStringList {"Transgender", "Trans"} << OptionalText();
        QTest::newRow("accented category")
            << "Lésbica" << OptionalText() << QStringList {"Lésbica"} << OptionalText();
        QTest::newRow("studio spelled as listed")
            << "bangbros scene" << OptionalText() << QStringList() << OptionalText("Bangbros");
        // The detector takes the first listed name found in the title, even when the title's word
        // is longer than that name.
        QTest::newRow("first studio in list order")
            << "TushyRaw Scene" << OptionalText() << QStringList() << OptionalText("Tushy");
        QTest::newRow("studio with a blank")
            << "Fake Taxi 2" << OptionalText() << QStringList() << OptionalText("Fake Taxi");
        // A match that ends on the last character must still be found, which guards the upper
        // limit of a search loop.
        QTest::newRow("tags at the very end") << "Cena brazzers anal 4k" << OptionalText("4K")
                                              << QStringList {"Anal"} << OptionalText("Brazzers");
        QTest::newRow("empty title") << "" << OptionalText() << QStringList() << OptionalText();
        // The title is shorter than a tag like "4K", so comparing past its end or accepting a
        // partial tag would show here.
        QTest::newRow("one character") << "4" << OptionalText() << QStringList() << OptionalText();
        // Quality compares upper-cased text: the long s upper-cases to S.
        QTest::newRow("upper-case folding")
            << "\u017Fd" << OptionalText("SD") << QStringList() << OptionalText();
    }
    void detection()
    {
        QFETCH(QString, title);
        QFETCH(OptionalText, quality);
        QFETCH(QStringList, categories);
        QFETCH(OptionalText, studio);
        QCOMPARE(TpdbService::detectQuality(title), quality);
        QCOMPARE(TpdbService::detectCategories(title), categories);
        QCOMPARE(TpdbService::detectStudio(title), studio);
    }

    // Reusing the rows holds the combined detector to the same answers as the three separate ones.
    // The fetched column names therefore have to stay the same in both test bodies.
    void filterTagsAtOnce_data() { detection_data(); }
    void filterTagsAtOnce()
    {
        QFETCH(QString, title);
        QFETCH(OptionalText, quality);
        QFETCH(QStringList, categories);
        QFETCH(OptionalText, studio);
        const TpdbService::FilterTags tags = TpdbService::detectFilterTags(title);
        QCOMPARE(tags.quality, quality);
        QCOMPARE(tags.categories, categories);
        QCOMPARE(tags.studio, studio);
    }

    // The second channel starts as a copy of the first, so they differ in name alone until the
    // logo is set. The expected choice then moves from "1917" to "1917 (2019)", which shows that
    // the logo outweighs the plainer name.
    void lookupVariantIgnoresYearTitles()
    {
        Channel first;
        first.name = QStringLiteral("1917");
        Channel second = first;
        second.name = QStringLiteral("1917 (2019)");
        QCOMPARE(TpdbService::bestChannelForLookup({first, second}).name, QStringLiteral("1917"));
        second.logoUrl = QStringLiteral("http://l/1917.jpg");
        QCOMPARE(TpdbService::bestChannelForLookup({first, second}).name, QStringLiteral("1917 (2019)"));
    }

    // The valid column separates two cases: missing or null fields still give a scene with empty
    // values, while a field of the wrong type rejects the whole scene.
    void sceneFromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("title");
        QTest::addColumn<OptionalText>("poster");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("performers");
        // The large poster wins over the full one, and the background image is not used as the
        // poster. Of four performers, the one with an empty name and the one with no name are
        // dropped, leaving Ana and Bia.
        QTest::newRow("full") << QByteArray(R"({"id":"a1","title":"Cena","date":"2021-03-04",
            "posters":{"large":"L","full":"F"},"background":{"full":"B"},"site":{"name":"S"},
            "performers":[{"name":"Ana"},{"name":""},{},{"name":"Bia"}]})")
                              << true << "Cena" << OptionalText("L") << "2021" << QStringList {"Ana", "Bia"};
        QTest::newRow("poster falls back to full") << QByteArray(R"({"posters":{"full":"F"}})") << true << ""
                                                   << OptionalText("F") << "" << QStringList();
        QTest::newRow("nothing") << QByteArray("{}") << true << "" << OptionalText() << "" << QStringList();
        QTest::newRow("four-character date")
            << QByteArray(R"({"date":"2020"})") << true << "" << OptionalText() << "2020" << QStringList();
        // Four characters are the least a date needs to give a year: "2020" yields "2020", while
        // "20" yields an empty string and not a partial year.
        QTest::newRow("two-character date")
            << QByteArray(R"({"date":"20"})") << true << "" << OptionalText() << "" << QStringList();
        QTest::newRow("null counts as absent") << QByteArray(R"({"title":null,"posters":null})") << true << ""
                                               << OptionalText() << "" << QStringList();
        QTest::newRow("numeric id") << QByteArray(R"({"id":12,"title":"x"})") << false << "" << OptionalText()
                                    << "" << QStringList();
        QTest::newRow("numeric title")
            << QByteArray(R"({"title":5})") << false << "" << OptionalText() << "" << QStringList();
        QTest::newRow("performers not a list")
            << QByteArray(R"({"performers":"Ana"})") << false << "" << OptionalText() << "" << QStringList();
        QTest::newRow("performer not an object") << QByteArray(R"({"performers":["Ana"]})") << false << ""
                                                 << OptionalText() << "" << QStringList();
        QTest::newRow("site name not text")
            << QByteArray(R"({"site":{"name":[]}})") << false << "" << OptionalText() << "" << QStringList();
    }
    void sceneFromJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        const std::optional<TpdbScene> scene = TpdbScene::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(scene.has_value(), valid);
        // Rejected rows end here, because there is no scene to read; their remaining columns are
        // mere fillers. A wrong has_value() has already left the function through QCOMPARE.
        if (!scene)
            return;
        QFETCH(QString, title);
        QFETCH(OptionalText, poster);
        QFETCH(QString, year);
        QFETCH(QStringList, performers);
        QCOMPARE(scene->title, title);
        QCOMPARE(scene->posterUrl, poster);
        QCOMPARE(scene->year(), year);
        QCOMPARE(scene->performers, performers);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file included below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAdultRules)
#include "tst_adult_rules.moc"
