#pragma once

#include <QCoro/QCoroTask>
#include <QDebug>
#include <exception>

// A detail page treats a failed lookup (no connection, a time-out, an answer that is not the JSON
// it expects) like a lookup without result: the page leaves its loading state with what it has.
template<typename T> QCoro::Task<T> resultOrEmpty(QCoro::Task<T> task)
{
    try {
        co_return co_await std::move(task);
    } catch (const std::exception &error) {
        qWarning().noquote() << "[details] lookup failed:" << error.what();
    } catch (...) {
        qWarning().noquote() << "[details] lookup failed";
    }
    co_return T {};
}
