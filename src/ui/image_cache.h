#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QUrl>
#include <functional>
#include <list>

class QThread;
class ImageDownloads;

// The one loader behind every network picture: decoded images in a memory cache of bounded count
// (least recently used go first), encoded bytes in an on-disk HTTP cache, and one download per
// URL however many views ask for it at once.
class ImageCache : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ImageCache &instance();
    static ImageCache *create(QQmlEngine *, QJSEngine *);

    void setMaximumCount(int count);
    int maximumCount() const { return m_maximumCount; }
    int count() const { return int(m_images.size()); }
    bool contains(const QUrl &url) const { return m_images.contains(url); }

    // Calls done on the UI thread with the picture, or a null image when the URL is not http(s),
    // the download fails or the bytes do not decode; never after context is gone.
    void fetch(const QUrl &url, QObject *context, std::function<void(const QImage &)> done);
    QCoro::Task<QImage> load(QUrl url);
    // Warms the caches so a view shown later paints at once.
    Q_INVOKABLE void preload(const QString &url);
    // The "image://net/..." source a view uses for a network URL ("" for none). With a corner
    // radius, in pixels of the picture asked for, the picture comes cropped to the size asked for
    // and cut to rounded corners: Qt Quick clips an item only to its rectangle.
    Q_INVOKABLE QString source(const QString &url, double cornerRadius = 0) const;

signals:
    void loaded(const QUrl &url);

private:
    explicit ImageCache(QObject *parent = nullptr);
    ~ImageCache() override;
    void remember(const QUrl &url, const QImage &image);
    // Hands a finished download's picture (null when it failed) to everyone waiting for it.
    void answer(const QUrl &url, const QImage &image, const QString &failure);

    // Downloads run on a thread of their own: starting a request costs the UI thread a fraction of
    // a millisecond, which a grid of new posters multiplies into dropped frames.
    QThread *m_downloadThread;
    ImageDownloads *m_downloads;
    int m_maximumCount = 2000;
    std::list<QUrl> m_recent; // most recent first
    struct Entry
    {
        QImage image;
        std::list<QUrl>::iterator position;
    };
    QHash<QUrl, Entry> m_images;
    struct Waiter
    {
        QPointer<QObject> context;
        std::function<void(const QImage &)> done;
    };
    QHash<QUrl, QList<Waiter>> m_inFlight;
};

// "image://net/<percent-encoded URL>" or "image://net/rounded/<radius>/<percent-encoded URL>": hands requests
// from the image reader thread to ImageCache on the UI thread.
class NetImageProvider : public QQuickAsyncImageProvider
{
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};
