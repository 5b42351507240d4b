/*
 * Multiplies intervals by one process-wide factor, kept in an atomic so that threads can read it
 * without a lock.
 */
#include "utils/intervals.h"

#include <QtGlobal>
#include <atomic>
#include <cmath>

namespace {
std::atomic<double> g_scale {1.0};
}

void Intervals::setScale(double scale)
{
    g_scale.store(scale > 0 ? scale : 1.0);
}

std::chrono::milliseconds Intervals::scaled(std::chrono::milliseconds interval)
{
    const auto ms = static_cast<qint64>(std::llround(double(interval.count()) * g_scale.load()));
    // 20 ms at scale 0.01 rounds to 0, which this raises to 1.
    return std::chrono::milliseconds(std::max<qint64>(1, ms));
}
