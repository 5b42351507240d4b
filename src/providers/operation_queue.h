#pragma once

#include <QCoro/QCoroTask>
#include <QPromise>
#include <deque>
#include <exception>
#include <functional>
#include <memory>

// The way an operation ends when a newer one took its place, or when its owner went away. It is
// no failure: callers report nothing for it.
class OperationCancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "operation cancelled"; }
};

// Operations that must not overlap take turns here, on one thread. A new operation waits until the
// ones before it have ended, unless the queue's rule lets it cancel them: a cancelled operation
// gives its turn up at once, learns it was cancelled at its next check and ends without touching
// anything. Operations that are running or waiting (and not cancelled) are in flight.
class OperationQueue
{
public:
    // cancels(newer, older): whether an operation of kind newer cancels one of kind older.
    using CancelRule = std::function<bool(int newer, int older)>;

    class Turn
    {
    public:
        Turn(Turn &&) noexcept = default;
        Turn &operator=(Turn &&) noexcept;
        ~Turn();

        // True once a newer operation cancelled this one or the queue's owner went away.
        bool cancelled() const;
        // Throws OperationCancelled when cancelled(): called after every await of an operation.
        void check() const;

    private:
        friend class OperationQueue;
        struct Slot;
        struct State;
        Turn(std::shared_ptr<State> state, std::shared_ptr<Slot> slot);
        void release();

        std::shared_ptr<State> m_state;
        std::shared_ptr<Slot> m_slot;
    };

    // onInFlightChanged runs whenever the number of operations in flight changes.
    OperationQueue(CancelRule cancels, std::function<void()> onInFlightChanged);
    ~OperationQueue();
    Q_DISABLE_COPY_MOVE(OperationQueue)

    // Waits for the operation's turn. The turn may come back already cancelled.
    QCoro::Task<Turn> take(int kind);
    // Operations running or waiting whose kind passes counts.
    int inFlight(const std::function<bool(int kind)> &counts) const;

private:
    std::shared_ptr<Turn::State> m_state;
};
