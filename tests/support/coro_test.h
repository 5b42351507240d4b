#pragma once

#include <QCoro/QCoroTask>

// Runs an awaitable to completion on the test's event loop and gives its result (or rethrows).
template<typename Task> auto awaitResult(Task &&task)
{
    return QCoro::waitFor(std::forward<Task>(task));
}
