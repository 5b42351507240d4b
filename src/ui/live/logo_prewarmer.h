#pragma once

#include "models/channel.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

// Loads the logos of a channel list into the image cache ahead of the views: six at a time, a short
// pause between batches so the interface keeps drawing, each address once. A newer walk replaces
// the one before it, and destroying the pre-warmer ends the walk.
class LogoPrewarmer : public QObject
{
    Q_OBJECT

public:
    static constexpr int batchSize = 6;

    // load(url, context, done) calls done once the picture is cached or failed, unless context is
    // gone by then; the default loads into ImageCache.
    using Loader = std::function<void(const QString &url, QObject *context, std::function<void()> done)>;
    explicit LogoPrewarmer(Loader load = {}, QObject *parent = nullptr);

    void prewarm(const QList<Channel> &channels);

signals:
    // The walk reached the end of its list.
    void finished();

private:
    void startBatch(quint64 walk);

    Loader m_load;
    QList<Channel> m_channels;
    qsizetype m_next = 0;
    quint64 m_walk = 0;
    QSet<QString> m_handled;
};
