// The pure builders behind the catalogue state's views: group lists, hidden groups, variant index.

#include "providers/catalogue_index.h"
#include "services/tmdb_service.h"

#include <QtTest>

namespace {

// Builds a channel from what the builders look at; the number also serves as stream id, so 7 gives
// "7". A group of std::nullopt and an empty QString stay two different inputs here, which lets a
// test feed both.
Channel entry(qint64 id, const QString &name, std::optional<QString> group,
              const QString &type = ContentType::movie)
{
    Channel channel;
    channel.id = id;
    channel.streamId = QString::number(id);
    channel.name = name;
    channel.groupTitle = std::move(group);
    channel.contentType = type;
    return channel;
}

QStringList names(const QList<Channel> &entries)
{
    QStringList result;
    for (const Channel &channel : entries)
        result << channel.name;
    return result;
}

} // namespace

class TestCatalogueIndex : public QObject
{
    Q_OBJECT

private slots:
    void groupTitlesUseOutrosAndCodeUnitOrder()
    {
        const QList<Channel> entries {
            entry(1, "a", "b"), entry(2, "b", "Ação"), entry(3, "c", std::nullopt), entry(4, "d", QString()),
            entry(5, "e", "A"), entry(6, "f", "b"),    entry(7, "g", "Zé")};
        // The missing group of "c" and the empty one of "d" meet under "Outros", and the second
        // "b" adds nothing. Order goes by UTF-16 value: A is 65, O 79, Z 90 and b 98, so lower
        // case follows every capital, and "A" precedes "Ação" as its prefix.
        QCOMPARE(distinctGroupTitles(entries), (QStringList {"A", "Ação", "Outros", "Zé", "b"}));
    }

    // A stored "Sem categoria" and channels without a group are one group, and it comes last.
    void liveGroupsPutTheDefaultGroupLast()
    {
        const QList<Channel> channels {
            entry(1, "a", "b"),     entry(2, "b", std::nullopt), entry(3, "c", "Sem categoria"),
            entry(4, "d", "ábaco"), entry(5, "e", "A"),          entry(6, "f", "b")};
        // By value alone "Sem categoria" (S is 83) would stand between "A" and "b". The accented á
        // is 225, so "ábaco" follows "b".
        QCOMPARE(liveGroupsOf(channels), (QStringList {"A", "b", "ábaco", "Sem categoria"}));
    }

    void hiddenGroupsKeepIdentityWhenNothingIsHidden()
    {
        const ChannelList movies
            = makeChannelList({entry(1, "a", "Ação"), entry(2, "b", std::nullopt), entry(3, "c", "Drama")});
        // The handles are compared here, not the lists behind them: with nothing to hide, the
        // caller gets back what it passed in.
        QCOMPARE(withoutHiddenGroups(movies, {}, QString()), movies);
        // A hidden title that no entry carries counts as nothing hidden.
        QCOMPARE(withoutHiddenGroups(movies, {"Terror"}, QString()), movies);

        const ChannelList withoutAction = withoutHiddenGroups(movies, {"Ação"}, QString());
        QCOMPARE(names(*withoutAction), (QStringList {"b", "c"}));
        // An entry without group counts as the empty title, so hiding "Outros" keeps it.
        QCOMPARE(names(*withoutHiddenGroups(movies, {QString()}, QString())), (QStringList {"a", "c"}));
        QCOMPARE(withoutHiddenGroups(movies, {"Outros"}, QString()), movies);
    }

    void visibleViewsFollowEachContentType()
    {
        const ChannelList movies = makeChannelList({entry(1, "a", "Filmes"), entry(2, "b", "Kids")});
        const ChannelList series = makeChannelList({entry(3, "c", "Kids", ContentType::series)});
        // "Kids" is hidden for films alone, so the series group of the same title must stay.
        const HiddenCategories hidden = groupHiddenCategories(
            {{1, 1, "Kids", ContentType::movie}, {2, 1, "Notícias", ContentType::live}});
        const VisibleViews views
            = buildVisibleViews({"Esportes", "Notícias", kDefaultGroup}, movies, series, hidden);
        QCOMPARE(views.visibleGroups, (QStringList {"Esportes", kDefaultGroup}));
        QCOMPARE(names(*views.visibleMovies), (QStringList {"a"}));
        // No series group is hidden, so the series list comes back as given.
        QCOMPARE(views.visibleSeries, series);
    }

    void indexKeepsStorageOrder()
    {
        const ChannelList live = makeChannelList({entry(1, "Globo", "Abertos", ContentType::live),
                                                  entry(2, "Solto", std::nullopt, ContentType::live),
                                                  entry(3, "SBT", "Abertos", ContentType::live)});
        // The mark goes on a copy, and that copy is what the index is built from.
        QList<Channel> favouriteLive = *live;
        favouriteLive[2].isFavorite = true;
        const ChannelList movies
            = makeChannelList({entry(10, "Duna (2021) 4K", "Filmes"), entry(11, "Outro Filme", "Filmes"),
                               entry(12, "Duna (2021)", "HD")});
        // The range covers the whole film list, so each film has its key at its own position.
        const ChannelIndex index = buildChannelIndex(makeChannelList(favouriteLive), movies,
                                                     variantKeysOf(titlesOf(*movies), 0, movies->size()));

        QCOMPARE(names(*index.channelsByGroup.value("Abertos")), (QStringList {"Globo", "SBT"}));
        QCOMPARE(names(*index.channelsByGroup.value(kDefaultGroup)), (QStringList {"Solto"}));
        QCOMPARE(names(*index.favoriteChannels), (QStringList {"SBT"}));
        const QString duna = TmdbService::variantKey("Duna (2021)");
        QCOMPARE(TmdbService::variantKey("Duna (2021) 4K"), duna);
        // Variants share a key across groups and keep the order of the list; the plain title does
        // not move ahead of the 4K one.
        QCOMPARE(names(index.movieVariants.find(duna).value()),
                 (QStringList {"Duna (2021) 4K", "Duna (2021)"}));
        QVERIFY(!index.movieVariants.find("nada|").has_value());
        // Three films make two keys, since both Duna titles fall under one.
        QCOMPARE(index.movieVariants.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestCatalogueIndex)
#include "tst_catalogue_index.moc"
