#include "models/channel.h"
#include "utils/live_channels.h"
#include "utils/live_groups.h"

#include <QtTest>

// The live tab's group order, group labels and channel search.
class TestLiveGroups : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void labels_data();
    void labels();
    void searchCoversHiddenGroupsButNeverAdult();
};

void TestLiveGroups::order_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("adult out, default after favourites, 24h last")
        << QStringList {"Filmes 24H", "Sem categoria", "Esportes", "XXX Adultos"}
        << QStringList {"__favorites__", "Sem categoria", "Esportes", "Filmes 24H"};
    QTest::newRow("no default group")
        << QStringList {"Notícias", "Esportes"} << QStringList {"__favorites__", "Esportes", "Notícias"};
    // Labels compare by code units, so an accented capital sorts after Z; the prefix is not counted.
    QTest::newRow("sorted by label") << QStringList {"Ásia", "Zoo", "CANAIS | Bandas", "⚽️ Futebol"}
                                     << QStringList {"__favorites__", "CANAIS | Bandas", "⚽️ Futebol",
                                                     "Zoo", "Ásia"};
    QTest::newRow("24-hour forms") << QStringList {"Canais 24 Horas", "Séries 24hs", "Desenhos 24 hora",
                                                   "Abertos"}
                                   << QStringList {"__favorites__", "Abertos", "Canais 24 Horas",
                                                   "Desenhos 24 hora", "Séries 24hs"};
}

void TestLiveGroups::order()
{
    QFETCH(QStringList, groups);
    LiveGroups::LabelCache labels;
    QTEST(LiveGroups::orderGroups(groups, labels), "expected");
}

void TestLiveGroups::labels_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");

    QTest::newRow("pictograph and bar") << "📺 CANAIS | Esportes"
                                        << "ESPORTES";
    QTest::newRow("colon") << "Canais: Abertos"
                           << "ABERTOS";
    QTest::newRow("colon without space") << "CANAIS:Filmes"
                                         << "FILMES";
    QTest::newRow("only pictographs") << "📺⚽"
                                      << "📺⚽";
    QTest::newRow("only the prefix keeps the title") << "CANAIS |"
                                                     << "CANAIS |";
    QTest::newRow("a word starting with I keeps it") << "Canais Infantis"
                                                     << "CANAIS INFANTIS";
    QTest::newRow("a word starting with L keeps it") << "Canais Locais"
                                                     << "CANAIS LOCAIS";
    QTest::newRow("L standing for a bar") << "CANAIS L Notícias"
                                          << "NOTÍCIAS";
    QTest::newRow("I standing for a bar") << "Canais I Documentários"
                                          << "DOCUMENTÁRIOS";
    QTest::newRow("default group") << "Sem categoria"
                                   << "SEM CATEGORIA";
    QTest::newRow("emoji with variation selector") << "⚽️ Futebol"
                                                   << "FUTEBOL";
    QTest::newRow("pictographs joined by a zero-width joiner") << "👨\u200D👩\u200D👧 Família"
                                                               << "FAMÍLIA";
    QTest::newRow("plain") << "esportes"
                           << "ESPORTES";
}

void TestLiveGroups::labels()
{
    QFETCH(QString, title);
    QTEST(LiveGroups::displayGroup(title), "label");
}

void TestLiveGroups::searchCoversHiddenGroupsButNeverAdult()
{
    const auto channel = [](const QString &name, const QString &group) {
        Channel entry;
        entry.name = name;
        entry.streamId = name;
        entry.groupTitle = group;
        return entry;
    };
    // The group "Esportes" may be hidden: search runs over the whole account.
    const QList<Channel> channels {
        channel(QStringLiteral("ESPN Brasil"), QStringLiteral("Esportes")),
        channel(QStringLiteral("Globo"), QStringLiteral("Abertos")),
        channel(QStringLiteral("ESPN XXX"), QStringLiteral("Adultos")),
        channel(QStringLiteral("espn 2"), QStringLiteral("Esportes")),
    };
    QStringList found;
    for (const Channel &entry : LiveChannels::search(channels, QStringLiteral("espn")))
        found.append(entry.name);
    QCOMPARE(found, (QStringList {"ESPN Brasil", "espn 2"}));
}

QTEST_GUILESS_MAIN(TestLiveGroups)
#include "tst_live_groups.moc"
