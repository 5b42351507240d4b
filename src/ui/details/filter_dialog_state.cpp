/*
 * Keeps a draft of the filter choices that reaches the category only through apply. The open
 * method copies the category's selection and a snapshot of its shown titles; choose and clearAll
 * then change the draft and have the options recomputed from that snapshot on a worker. Until open
 * is called the snapshot is an empty list, which offers nothing to choose from.
 */
#include "ui/details/filter_dialog_state.h"

#include "utils/worker_pool.h"

#include <QVariantMap>

namespace {

// Chips are made from the options alone, so a chosen text that is no longer on offer gets no chip
// although it stays in the selection.
QVariantMap section(const QString &key, const QString &title, const QStringList &options,
                    const QSet<QString> &chosen)
{
    QVariantList chips;
    for (const QString &option : options)
        chips.append(QVariantMap {{"text", option}, {"selected", chosen.contains(option)}});
    return QVariantMap {{"key", key}, {"title", title}, {"options", chips}};
}

} // namespace

void FilterDialogState::setCategory(CategoryController *category)
{
    m_category = category;
    emit sectionsChanged();
}

QVariantList FilterDialogState::sections() const
{
    QVariantList list;
    if (!m_options.qualities.isEmpty())
        list.append(section(QStringLiteral("qualities"), QStringLiteral("Qualidade"), m_options.qualities,
                            m_selection.qualities));
    if (!m_options.categories.isEmpty())
        list.append(section(QStringLiteral("categories"), QStringLiteral("Categoria"), m_options.categories,
                            m_selection.categories));
    if (!m_options.studios.isEmpty())
        list.append(section(QStringLiteral("studios"), QStringLiteral("Estúdio"), m_options.studios,
                            m_selection.studios));
    return list;
}

void FilterDialogState::open()
{
    if (!m_category)
        return;
    m_selection = m_category->selection();
    m_groups = m_category->shownGroups();
    recalculateAvailableFilters();
}

void FilterDialogState::choose(const QString &sectionKey, const QString &option)
{
    // An unknown key gives a null pointer and leaves the draft unchanged.
    QSet<QString> *set = sectionKey == QLatin1String("qualities") ? &m_selection.qualities
        : sectionKey == QLatin1String("categories")               ? &m_selection.categories
        : sectionKey == QLatin1String("studios")                  ? &m_selection.studios
                                                                  : nullptr;
    if (!set)
        return;
    // Asked before clear, which would erase the answer. With "HD" chosen, choosing "4K" leaves
    // only "4K", and choosing "4K" again leaves the section empty.
    const bool wasChosen = set->contains(option);
    set->clear();
    if (!wasChosen)
        set->insert(option);
    // Emitted at once so that the chips follow the choice; the options remain the previous ones
    // until the worker's result is announced by a second signal.
    emit sectionsChanged();
    recalculateAvailableFilters();
}

void FilterDialogState::clearAll()
{
    m_selection = {};
    emit sectionsChanged();
    recalculateAvailableFilters();
}

void FilterDialogState::apply()
{
    if (m_category)
        m_category->applySelection(m_selection);
}

void FilterDialogState::recalculateAvailableFilters()
{
    // Quick choices can overlap on the workers. Only the latest number is accepted, so a slow
    // older result cannot replace the options of a newer choice.
    const quint64 generation = ++m_generation;
    auto work = WorkerPool::run(
        [groups = m_groups, selection = m_selection] { return TitleGroups::options(*groups, selection); });
    QPointer<FilterDialogState> self(this);
    work.then([self, generation](FilterOptions options) {
        if (!self || generation != self->m_generation)
            return;
        self->m_options = std::move(options);
        emit self->sectionsChanged();
    });
}
