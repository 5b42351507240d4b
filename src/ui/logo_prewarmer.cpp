/*
 * Runs the walk as one coroutine that starts a batch of loads, waits for them all, pauses and goes
 * on. The walks share a counter with the object, and a walk ends when the counter no longer holds
 * its own number. That check follows the pause, so a batch already started is still awaited.
 */
#include "ui/logo_prewarmer.h"

#include "ui/image_cache.h"
#include "utils/intervals.h"
#include "utils/live_channels.h"

#include <QCoro/QCoroTimer>
#include <QSet>
#include <vector>

using namespace std::chrono_literals;

namespace {

QCoro::Task<> loadIntoImageCache(QString url)
{
    co_await ImageCache::instance().load(QUrl(url));
}

} // namespace

LogoPrewarmer::LogoPrewarmer(Loader load)
    : m_load(load ? std::move(load) : Loader(loadIntoImageCache))
    , m_generation(std::make_shared<quint64>(0))
{
}

LogoPrewarmer::~LogoPrewarmer()
{
    // A walk still running sees a newer generation and stops at its next batch.
    ++*m_generation;
}

QCoro::Task<> LogoPrewarmer::prewarm(QList<Channel> channels)
{
    // The counter and the loader are copied into the coroutine because the object may be destroyed
    // while the walk is suspended; nothing after the first wait touches a member.
    const std::shared_ptr<quint64> generation = m_generation;
    const quint64 mine = ++*generation;
    const Loader load = m_load;
    QSet<QString> handled;
    for (qsizetype start = 0; start < channels.size(); start += batchSize) {
        std::vector<QCoro::Task<>> batch;
        for (qsizetype i = start; i < std::min(channels.size(), start + batchSize); ++i) {
            const Channel &channel = channels.at(i);
            const QString url = LiveChannels::logoFor(channel.name, channel.logoUrl.value_or(QString())).url;
            if (url.isEmpty() || handled.contains(url))
                continue;
            handled.insert(url);
            // A QCoro task starts running when it is called, so the loads of a batch overlap and
            // the loop below only waits for them.
            batch.push_back(load(url));
        }
        for (QCoro::Task<> &loading : batch)
            co_await loading;
        co_await QCoro::sleepFor(Intervals::scaled(8ms));
        if (*generation != mine)
            co_return;
    }
}
