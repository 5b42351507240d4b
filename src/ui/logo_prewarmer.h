#pragma once

#include "models/channel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>

// Loads the logos of a channel list into the image cache ahead of the views: six at a time, a short
// pause between batches so the interface keeps drawing, each address once. A newer walk ends the
// one before it, and destroying the pre-warmer ends every walk.
class LogoPrewarmer
{
public:
    static constexpr int batchSize = 6;

    // load(url) completes when the picture is cached or failed; the default loads into ImageCache.
    using Loader = std::function<QCoro::Task<>(QString url)>;
    explicit LogoPrewarmer(Loader load = {});
    ~LogoPrewarmer();

    QCoro::Task<> prewarm(QList<Channel> channels);

private:
    Loader m_load;
    std::shared_ptr<quint64> m_generation;
};
