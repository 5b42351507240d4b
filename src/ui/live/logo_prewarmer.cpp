/*
 * Walks a channel list in batches, where the last load of a batch to report back sets the timer
 * for the next batch. The position, the list and the set of handled addresses belong to the
 * current walk and are reset by prewarm(). Each callback carries the number of its walk, so one
 * left over from a replaced walk changes nothing.
 */
#include "ui/live/logo_prewarmer.h"

#include "ui/image_cache.h"
#include "utils/intervals.h"
#include "utils/live_channels.h"

#include <QTimer>
#include <memory>

using namespace std::chrono_literals;

namespace {

void loadIntoImageCache(const QString &url, QObject *context, std::function<void()> done)
{
    ImageCache::instance().fetch(QUrl(url), context, [done = std::move(done)](const QImage &) { done(); });
}

} // namespace

LogoPrewarmer::LogoPrewarmer(Loader load, QObject *parent)
    : QObject(parent)
    , m_load(load ? std::move(load) : Loader(loadIntoImageCache))
{
}

void LogoPrewarmer::prewarm(const QList<Channel> &channels)
{
    m_channels = channels;
    m_next = 0;
    m_handled.clear();
    startBatch(++m_walk);
}

void LogoPrewarmer::startBatch(quint64 walk)
{
    if (walk != m_walk)
        return;
    if (m_next >= m_channels.size()) {
        m_channels.clear();
        emit finished();
        return;
    }
    QStringList urls;
    const qsizetype end = std::min(m_channels.size(), m_next + batchSize);
    // Skipped channels count towards the batch: 14 channels make batches of 6, 6 and 2, however
    // many logos each one loads.
    for (; m_next < end; ++m_next) {
        const Channel &channel = m_channels.at(m_next);
        const QString url = LiveChannels::logoFor(channel.name, channel.logoUrl.value_or(QString())).url;
        if (!url.isEmpty() && !m_handled.contains(url)) {
            m_handled.insert(url);
            urls.append(url);
        }
    }
    // One count more than the loads, taken off after they all started: a load that completes at
    // once cannot end the batch early.
    auto pending = std::make_shared<qsizetype>(urls.size() + 1);
    const auto done = [this, walk, pending] {
        if (--*pending == 0)
            QTimer::singleShot(Intervals::scaled(8ms), this, [this, walk] { startBatch(walk); });
    };
    for (const QString &url : urls)
        m_load(url, this, done);
    // With no address to load, this call alone takes the count from 1 to 0 and keeps the walk
    // going.
    done();
}
