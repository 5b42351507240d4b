#include "ui/image_cache.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QStandardPaths>
#include <memory>

Q_LOGGING_CATEGORY(lcImages, "tuvora.images")

namespace {

constexpr qint64 diskCacheBytes = 200 * 1024 * 1024;

bool isNetworkUrl(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// Lives on the UI thread from its start, so the cache can answer it directly; the image reader
// thread only waits for finished().
class NetImageResponse : public QQuickImageResponse
{
public:
    NetImageResponse(const QUrl &url, const QSize &requestedSize)
        : m_requestedSize(requestedSize)
    {
        moveToThread(qApp->thread());
        QMetaObject::invokeMethod(
            this,
            [this, url] {
                ImageCache::instance().fetch(url, this, [this](const QImage &image) {
                    m_image = image;
                    emit finished();
                });
            },
            Qt::QueuedConnection);
    }

    // Qt asks for the texture on the image reader thread, so the smooth resize costs the UI thread
    // nothing; the cache keeps the full picture for views of other sizes.
    QQuickTextureFactory *textureFactory() const override
    {
        if (m_image.isNull() || !m_requestedSize.isValid() || m_requestedSize.isEmpty())
            return QQuickTextureFactory::textureFactoryForImage(m_image);
        return QQuickTextureFactory::textureFactoryForImage(
            m_image.scaled(m_requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    QString errorString() const override
    {
        return m_image.isNull() ? QStringLiteral("image unavailable") : QString();
    }

private:
    QSize m_requestedSize;
    QImage m_image;
};

} // namespace

ImageCache::ImageCache(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    auto *disk = new QNetworkDiskCache(m_network);
    disk->setCacheDirectory(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                                .filePath(QStringLiteral("images")));
    disk->setMaximumCacheSize(diskCacheBytes);
    m_network->setCache(disk);
    m_network->setTransferTimeout(30000);
}

ImageCache &ImageCache::instance()
{
    static auto *cache = new ImageCache(qApp);
    return *cache;
}

ImageCache *ImageCache::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void ImageCache::setMaximumCount(int count)
{
    m_maximumCount = qMax(1, count);
    while (int(m_recent.size()) > m_maximumCount) {
        m_images.remove(m_recent.back());
        m_recent.pop_back();
    }
}

void ImageCache::remember(const QUrl &url, const QImage &image)
{
    if (auto it = m_images.find(url); it != m_images.end()) {
        m_recent.erase(it->position);
        m_images.erase(it);
    }
    m_recent.push_front(url);
    m_images.insert(url, Entry {image, m_recent.begin()});
    setMaximumCount(m_maximumCount);
}

void ImageCache::fetch(const QUrl &url, QObject *context, std::function<void(const QImage &)> done)
{
    if (auto it = m_images.find(url); it != m_images.end()) {
        m_recent.splice(m_recent.begin(), m_recent, it->position);
        done(it->image);
        return;
    }
    if (!isNetworkUrl(url)) {
        done({});
        return;
    }
    auto waiters = m_inFlight.find(url);
    const bool started = waiters != m_inFlight.end();
    if (!started)
        waiters = m_inFlight.insert(url, {});
    waiters->append(Waiter {context, std::move(done)});
    if (started)
        return;

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        QImage image;
        if (reply->error() == QNetworkReply::NoError)
            image = QImage::fromData(reply->readAll());
        if (image.isNull())
            qCDebug(lcImages).noquote()
                << "[ImageCache] Image unavailable from" << url.host() << reply->errorString();
        else
            remember(url, image);
        const QList<Waiter> waiting = m_inFlight.take(url);
        for (const Waiter &waiter : waiting) {
            if (waiter.context)
                waiter.done(image);
        }
        emit loaded(url);
    });
}

QCoro::Task<QImage> ImageCache::load(QUrl url)
{
    // The result lives outside the coroutine frame: a load abandoned by its caller must not leave
    // the pending callback writing into a destroyed frame.
    auto result = std::make_shared<std::optional<QImage>>();
    fetch(url, this, [result](const QImage &image) { *result = image; });
    while (!*result) {
        // Kept in a variable: GCC 12 destroys temporaries of a co_await expression twice.
        auto anyLoad = qCoro(this, &ImageCache::loaded);
        co_await anyLoad;
    }
    co_return QImage(**result);
}

void ImageCache::preload(const QString &url)
{
    fetch(QUrl(url), this, [](const QImage &) {});
}

QString ImageCache::source(const QString &url) const
{
    if (url.trimmed().isEmpty())
        return {};
    return QStringLiteral("image://net/") + QString::fromLatin1(QUrl::toPercentEncoding(url.trimmed()));
}

QQuickImageResponse *NetImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new NetImageResponse(QUrl(QUrl::fromPercentEncoding(id.toLatin1())), requestedSize);
}
