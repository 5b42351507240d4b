/*
 * Lists one row per group of entries and swaps its posters for others at once or over several
 * frames. During a stepped swap two lists are live: rows below m_steps.shown read m_steps.target,
 * the others still read m_posters, and the last step moves the target into m_posters. Each new
 * swap raises m_stepsGeneration, which stops the timers of an earlier one.
 */
#include "ui/home/poster_group_model.h"

#include "providers/playlist_provider.h"
#include "providers/release_on_worker.h"
#include "services/tmdb_service.h"
#include "ui/app_state.h"
#include "ui/home/home_opening.h"
#include "ui/poster_roles.h"

#include <QTimer>

PosterGroupModel::PosterGroupModel(QObject *parent)
    : InPlaceListModel(parent)
{
}

// The first entry's type decides for the whole list. Groups and representatives run in parallel:
// index i in one belongs to index i in the other.
PosterGroupModel::Posters PosterGroupModel::postersOf(const QList<Channel> &entries)
{
    Posters posters;
    if (entries.isEmpty())
        return posters;
    if (entries.first().contentType == ContentType::movie) {
        posters.groups = TmdbService::groupMovieVariants(entries);
    } else {
        posters.groups.reserve(entries.size());
        for (const Channel &entry : entries)
            posters.groups.append({entry});
    }
    posters.representatives.reserve(posters.groups.size());
    for (const QList<Channel> &group : std::as_const(posters.groups))
        posters.representatives.append(TmdbService::bestChannelForLookup(group));
    return posters;
}

void PosterGroupModel::setPosters(Posters posters)
{
    // A step timer still pending sees another number and returns; clearing done means its callback
    // isn't called.
    ++m_stepsGeneration;
    m_steps.done = nullptr;
    Posters previous;
    Posters abandoned;
    const int after = int(posters.groups.size());
    // The lists change inside the callback, so rows and data switch within replaceRows. The old
    // lists are only moved out there and freed later.
    if (replaceRows(after, [&] {
            previous = std::exchange(m_posters, std::move(posters));
            abandoned = std::exchange(m_steps.target, {});
            m_steps.shown = 0;
        }))
        emit countChanged();
    emit replaced();
    // A large category's lists take a while to free.
    releaseOnWorker(std::move(previous), std::move(abandoned));
}

void PosterGroupModel::setPostersInSteps(Posters posters, int rowsPerStep, int stepsUpTo,
                                         std::function<void()> shown)
{
    const quint64 steps = ++m_stepsGeneration;
    Posters abandoned;
    // Back to the rows of m_posters alone: rows that only a cut-off swap had added go away before
    // the new one starts.
    if (replaceRows(int(m_posters.groups.size()), [&] {
            abandoned = std::exchange(m_steps.target, std::move(posters));
            m_steps.shown = 0;
        }))
        emit countChanged();
    releaseOnWorker(std::move(abandoned));
    // At least one row a step, or the steps would never advance.
    m_steps.rowsPerStep = std::max(1, rowsPerStep);
    m_steps.upTo = stepsUpTo;
    m_steps.done = std::move(shown);
    emit replaced();
    showNextStep(steps);
}

void PosterGroupModel::showNextStep(quint64 steps)
{
    if (steps != m_stepsGeneration)
        return;
    const int total = int(m_steps.target.groups.size());
    const int next = m_steps.shown + m_steps.rowsPerStep;
    // With 100 posters, 6 a step and a limit of 24, the steps show 6, 12 and 18 rows and the
    // fourth shows all 100. Five posters come in at once, as 6 isn't below 5.
    if (next < std::min(total, m_steps.upTo)) {
        if (replaceRows(std::max(next, int(m_posters.groups.size())), [&] { m_steps.shown = next; }))
            emit countChanged();
        // A view builds new cells when it lays itself out for the next frame: a step per frame.
        QTimer::singleShot(frameMs, Qt::PreciseTimer, this, [this, steps] { showNextStep(steps); });
        return;
    }
    Posters previous;
    if (replaceRows(total, [&] {
            // The target becomes m_posters and shown returns to 0 in one change, so rows already
            // stepped in keep their posters.
            previous = std::exchange(m_posters, std::exchange(m_steps.target, {}));
            m_steps.shown = 0;
        }))
        emit countChanged();
    releaseOnWorker(std::move(previous));
    // Taken out of m_steps before the call, so the callback can start another swap without its own
    // callback being lost.
    if (const std::function<void()> done = std::exchange(m_steps.done, {}))
        done();
}

int PosterGroupModel::count() const
{
    return std::max(m_steps.shown, int(m_posters.groups.size()));
}

// The reference holds only until the next swap, and row has to be below count().
const Channel &PosterGroupModel::representative(int row) const
{
    return row < m_steps.shown ? m_steps.target.representatives.at(row) : m_posters.representatives.at(row);
}

QVariantMap PosterGroupModel::openTarget(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const EntryGroups &groups = index < m_steps.shown ? m_steps.target.groups : m_posters.groups;
    return HomeOpening::forGroup(groups.at(index), AppState::playlistProvider());
}

// Out of range the map still has every role name, each with an empty value.
QVariantMap PosterGroupModel::get(int index) const
{
    QVariantMap poster;
    const QHash<int, QByteArray> roles = roleNames();
    for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        poster.insert(QString::fromLatin1(role.value()), data(this->index(index), role.key()));
    return poster;
}

int PosterGroupModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PosterGroupModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    return PosterRoles::data(representative(index.row()), role);
}

QHash<int, QByteArray> PosterGroupModel::roleNames() const
{
    return PosterRoles::names();
}
