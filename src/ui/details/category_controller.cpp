/*
 * Turns the entries of one category into title groups and serves them as the rows of a poster
 * grid. The start methods pick the entries and groupOnWorker groups them; m_groups keeps the whole
 * result and m_shown what the selection lets through, so applySelection can filter again without
 * regrouping. Both kinds of work take a number from m_generation, and a result whose number is no
 * longer current is dropped. The provider, category name and content type have to be set before
 * start() reads them.
 */
#include "ui/details/category_controller.h"

#include "providers/catalogue_index.h"
#include "providers/playlist_provider.h"
#include "ui/poster_roles.h"
#include "utils/adult_content.h"
#include "utils/worker_pool.h"

#include <QPointer>
#include <algorithm>

namespace {

QList<Channel> entriesOfGroup(const QList<Channel> &entries, const QString &group)
{
    QList<Channel> kept;
    for (const Channel &entry : entries)
        if (groupTitleOrOther(entry) == group)
            kept.append(entry);
    return kept;
}

QVariantList maps(const QList<Channel> &entries)
{
    QVariantList list;
    list.reserve(entries.size());
    for (const Channel &entry : entries)
        list.append(entry.toMap());
    return list;
}

} // namespace

CategoryController::CategoryController(QObject *parent)
    : InPlaceListModel(parent)
{
}

int CategoryController::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is one of its rows, and rows have no children.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant CategoryController::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    return PosterRoles::data(m_shown.at(index.row()).representative, role);
}

QHash<int, QByteArray> CategoryController::roleNames() const
{
    return PosterRoles::names();
}

QString CategoryController::countText() const
{
    const int n = count();
    // Only 1 takes the singular, so an empty grid reads "0 títulos".
    return QStringLiteral("%1 título%2").arg(n).arg(n == 1 ? QString() : QStringLiteral("s"));
}

bool CategoryController::isAdult() const
{
    return m_adultGroup || AdultContent::isAdultCategory(m_categoryName);
}

CategoryController::Groups CategoryController::shownGroups() const
{
    // Hands out a copy, so a holder can go on computing with it on a worker while show replaces
    // m_shown.
    return std::make_shared<const QList<TitleGroup>>(m_shown);
}

void CategoryController::start()
{
    ChannelList source = emptyChannelList();
    // The movie and series lists span all groups and still have to be filtered by name, while
    // channelsByGroup already yields the one group. Without a provider the empty list takes the
    // same path, so loading still ends, with no titles.
    bool wholeList = true;
    if (m_provider && m_contentType == ContentType::movie) {
        source = m_provider->movies();
        wholeList = false;
    } else if (m_provider && m_contentType == ContentType::series) {
        source = m_provider->series();
        wholeList = false;
    } else if (m_provider) {
        source = m_provider->channelsByGroup().value(m_categoryName, emptyChannelList());
    }
    // The work captures the shared list and a copy of the name instead of this, so it does not
    // depend on the controller staying alive.
    groupOnWorker([source, wholeList, group = m_categoryName] {
        return wholeList ? *source : entriesOfGroup(*source, group);
    });
}

bool CategoryController::startWithEntries(const QVariant &entries)
{
    // A catalogue list is taken over whole, which spares converting its entries to maps and back.
    // A variant that holds no list gives an empty toList and is refused below.
    if (entries.metaType() == QMetaType::fromType<ChannelList>()) {
        ChannelList list = entries.value<ChannelList>();
        if (!list || list->isEmpty())
            return false;
        start(std::move(list));
        return true;
    }
    const QVariantList maps = entries.toList();
    if (maps.isEmpty())
        return false;
    QList<Channel> list;
    list.reserve(maps.size());
    for (const QVariant &entry : maps)
        list.append(Channel::fromScriptMap(entry.toMap()));
    start(std::move(list));
    return true;
}

void CategoryController::start(QList<Channel> entries)
{
    start(makeChannelList(std::move(entries)));
}

void CategoryController::start(ChannelList entries)
{
    // The first entry speaks for the whole list. The flag has to be settled before groupOnWorker,
    // which reads isAdult() when it starts the work.
    const bool adultGroup = !entries->isEmpty() && AdultContent::isAdultCategory(entries->first().groupTitle);
    if (adultGroup != m_adultGroup) {
        m_adultGroup = adultGroup;
        emit sourceChanged();
    }
    groupOnWorker([entries = std::move(entries)] { return *entries; });
}

void CategoryController::groupOnWorker(std::function<QList<Channel>()> entries)
{
    // Taking a new number invalidates any grouping or filtering still under way: if start runs
    // twice, the first result carries 1, finds m_generation at 2 and is dropped. The old rows stay
    // until the new ones arrive.
    const quint64 generation = ++m_generation;
    m_loading = true;
    emit shownChanged();
    auto work = WorkerPool::run([entries = std::move(entries), adult = isAdult()] {
        return std::make_shared<const QList<TitleGroup>>(TitleGroups::build(entries(), adult));
    });
    QPointer<CategoryController> self(this);
    work.then([self, generation](Groups groups) {
        if (!self || generation != self->m_generation)
            return;
        self->m_groups = std::move(groups);
        self->m_loading = false;
        self->show(TitleGroups::filtered(*self->m_groups, self->m_selection));
    });
}

void CategoryController::applySelection(FilterSelection selection)
{
    m_selection = std::move(selection);
    emit shownChanged();
    // A grouping under way shows its titles under this selection when it ends.
    if (m_loading)
        return;
    // Keeping or dropping thousands of titles takes longer than a frame: on a worker.
    const quint64 generation = ++m_generation;
    // The captured pointer keeps these groups alive even if a new grouping replaces m_groups
    // meanwhile.
    auto work = WorkerPool::run(
        [groups = m_groups, selection = m_selection] { return TitleGroups::filtered(*groups, selection); });
    QPointer<CategoryController> self(this);
    work.then([self, generation](QList<TitleGroup> shown) {
        if (self && generation == self->m_generation)
            self->show(std::move(shown));
    });
}

void CategoryController::show(QList<TitleGroup> shown)
{
    // Read before the list is moved into m_shown, as the size of a moved-from list cannot be
    // relied on.
    const int after = int(shown.size());
    replaceRows(after, [&] { m_shown = std::move(shown); });
    emit shownChanged();
}

QVariantMap CategoryController::openTarget(int index) const
{
    if (index < 0 || index >= m_shown.size())
        return {};
    const TitleGroup &group = m_shown.at(index);
    const Channel &title = group.representative;
    QString kind = QStringLiteral("live");
    QList<Channel> variants = group.variants;
    if (title.contentType == ContentType::series) {
        kind = QStringLiteral("series");
    } else if (title.contentType == ContentType::movie) {
        // Only movies ask the provider for their variants; series, live titles and movies without
        // a provider use those of the group.
        if (m_provider)
            variants = m_provider->allVariantsFor(title);
        kind = AdultContent::isAdult(title.groupTitle, title.name) ? QStringLiteral("adult")
                                                                   : QStringLiteral("movie");
    }
    return QVariantMap {{"kind", kind}, {"channel", title.toMap()}, {"variants", maps(variants)}};
}

// Left and Up at the edge are passed on, so the focus can leave the grid there, while Right and
// Down are consumed and hold it. With 10 cells in 7 columns, Right from 6 or 9 stays, Down from 2
// goes to 9, Down from 3 stays because cell 10 does not exist, and Left from 7 is passed on.
QVariantMap CategoryController::gridKey(int key, int index, int count)
{
    const auto moveTo = [](int target) { return QVariantMap {{"accepted", true}, {"index", target}}; };
    const QVariantMap consumed {{"accepted", true}, {"index", index}};
    const QVariantMap passed {{"accepted", false}, {"index", index}};
    const bool arrow
        = key == Qt::Key_Right || key == Qt::Key_Left || key == Qt::Key_Down || key == Qt::Key_Up;
    // A focus left beyond the cells by a filter that shortened the grid comes back to the last cell.
    if (arrow && count > 0 && index >= count)
        return moveTo(count - 1);
    switch (key) {
    case Qt::Key_Right:
        return index % columns != columns - 1 && index + 1 < count ? moveTo(index + 1) : consumed;
    case Qt::Key_Left:
        return index % columns != 0 ? moveTo(index - 1) : passed;
    case Qt::Key_Down:
        return index + columns < count ? moveTo(index + columns) : consumed;
    case Qt::Key_Up:
        return index - columns >= 0 ? moveTo(index - columns) : passed;
    default:
        return passed;
    }
}

double CategoryController::scrollOffset(int index, double gridWidth, double maxOffset)
{
    const int row = std::max(0, index) / columns;
    // A width of 812 gives cells 100 wide and rows of about 184.4. Index 15 lies in row 2, so the
    // offset is about 368.8, or 300 if maxOffset is 300.
    const double rowHeight = (gridWidth - 40 - 72) / columns / 0.58 + 12;
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires ordered
    // bounds.
    return std::clamp(row * rowHeight, 0.0, std::max(0.0, maxOffset));
}
