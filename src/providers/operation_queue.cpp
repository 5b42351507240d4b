/*
 * Hands out turns through a deque of slots, in which the front slot owns the turn. take() removes
 * the slots its kind cancels, appends its own and suspends on that slot's promise. Finishing the
 * promise grants the turn but also wakes a cancelled waiter, so a woken operation must look at
 * cancelled(). Destroying the Turn removes its slot and wakes the next.
 */
#include "providers/operation_queue.h"

#include <QCoro/QCoroFuture>
#include <algorithm>

struct OperationQueue::Turn::Slot
{
    int kind = 0;
    bool cancelled = false;
    QPromise<void> ready;
};

struct OperationQueue::Turn::State
{
    CancelRule cancels;
    std::function<void()> onInFlightChanged;
    // The first one runs, the others wait in order.
    std::deque<std::shared_ptr<Slot>> queue;

    void notify() const
    {
        if (onInFlightChanged)
            onInFlightChanged();
    }

    // Wakes the first slot; its future finishing resumes its operation from the event loop, never
    // from inside the call that handed the turn on.
    void startFirst() const
    {
        // A front slot that is already running has a finished promise and is left alone.
        if (!queue.empty() && !queue.front()->ready.future().isFinished())
            queue.front()->ready.finish();
    }

    void cancel(const std::shared_ptr<Slot> &slot)
    {
        // For a running operation only the flag matters; a waiting one must also be woken to see
        // it.
        slot->cancelled = true;
        if (!slot->ready.future().isFinished())
            slot->ready.finish();
    }
};

OperationQueue::Turn::Turn(std::shared_ptr<State> state, std::shared_ptr<Slot> slot)
    : m_state(std::move(state))
    , m_slot(std::move(slot))
{
}

OperationQueue::Turn &OperationQueue::Turn::operator=(Turn &&other) noexcept
{
    if (this != &other) {
        // The turn held so far is given up first; its slot would otherwise stay queued and block
        // those behind it.
        release();
        m_state = std::move(other.m_state);
        m_slot = std::move(other.m_slot);
    }
    return *this;
}

OperationQueue::Turn::~Turn()
{
    release();
}

void OperationQueue::Turn::release()
{
    // A moved-from Turn has no pointers left and releases nothing.
    if (!m_state || !m_slot)
        return;
    auto &queue = m_state->queue;
    const auto found = std::find(queue.begin(), queue.end(), m_slot);
    // A cancelled slot has already left the queue, so its release wakes nobody and reports no
    // change.
    if (found != queue.end()) {
        const bool wasFirst = found == queue.begin();
        queue.erase(found);
        if (wasFirst)
            m_state->startFirst();
        m_state->notify();
    }
    m_state.reset();
    m_slot.reset();
}

bool OperationQueue::Turn::cancelled() const
{
    return !m_slot || m_slot->cancelled;
}

void OperationQueue::Turn::check() const
{
    if (cancelled())
        throw OperationCancelled();
}

OperationQueue::OperationQueue(CancelRule cancels, std::function<void()> onInFlightChanged)
    : m_state(std::make_shared<Turn::State>())
{
    m_state->cancels = std::move(cancels);
    m_state->onInFlightChanged = std::move(onInFlightChanged);
}

OperationQueue::~OperationQueue()
{
    // Operations still suspended keep the state alive; they find themselves cancelled.
    m_state->onInFlightChanged = nullptr;
    for (const auto &slot : m_state->queue)
        m_state->cancel(slot);
    m_state->queue.clear();
}

QCoro::Task<OperationQueue::Turn> OperationQueue::take(int kind)
{
    // The queue may be destroyed while this coroutine is suspended, so it works on its own
    // reference instead of m_state.
    const std::shared_ptr<Turn::State> state = m_state;
    auto slot = std::make_shared<Turn::Slot>();
    slot->kind = kind;
    slot->ready.start();

    auto &queue = state->queue;
    // Read before the loop can erase the front. With A running and B waiting, a C that cancels
    // only A leaves B, C, and B must be woken here because A's release no longer will.
    const bool runningCancelled = !queue.empty() && state->cancels(kind, queue.front()->kind);
    for (auto it = queue.begin(); it != queue.end();) {
        if (state->cancels(kind, (*it)->kind)) {
            state->cancel(*it);
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    queue.push_back(slot);
    if (queue.front() == slot)
        slot->ready.finish();
    else if (runningCancelled)
        state->startFirst();
    state->notify();

    const QFuture<void> ready = slot->ready.future();
    co_await ready;
    co_return Turn(state, slot);
}

int OperationQueue::inFlight(const std::function<bool(int kind)> &counts) const
{
    return int(std::count_if(m_state->queue.cbegin(), m_state->queue.cend(),
                             [&](const auto &slot) { return counts(slot->kind); }));
}
