#include "ui/image_cache.h"

#include "services/net/http_client.h"
#include "utils/intervals.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPainter>
#include <QPromise>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcImages, "tuvora.images")

namespace {

constexpr qint64 diskCacheBytes = 200 * 1024 * 1024;
constexpr std::chrono::milliseconds imageTimeout = 30s;

// Pictures decode apart from the worker pool, so posters never wait behind a catalogue build.
QThreadPool &decodingPool()
{
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool; // lives for the whole process: a decode may outlast main()
        created->setMaxThreadCount(1);
        created->setObjectName(QStringLiteral("ImageDecoding"));
        return created;
    }();
    return *pool;
}

bool isNetworkUrl(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// Lives on the UI thread from its start, so the cache can answer it directly; the image reader
// thread only waits for finished().
class NetImageResponse : public QQuickImageResponse
{
public:
    NetImageResponse(const QUrl &url, const QSize &requestedSize, double cornerRadius)
        : m_requestedSize(requestedSize)
        , m_cornerRadius(cornerRadius)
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
        if (m_cornerRadius > 0)
            return QQuickTextureFactory::textureFactoryForImage(roundedCover());
        return QQuickTextureFactory::textureFactoryForImage(
            m_image.scaled(m_requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    QString errorString() const override
    {
        return m_image.isNull() ? QStringLiteral("image unavailable") : QString();
    }

private:
    // The picture scaled to cover the size asked for, its middle cut out, with rounded corners.
    QImage roundedCover() const
    {
        const QImage scaled
            = m_image.scaled(m_requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        QRect middle(QPoint(), m_requestedSize);
        middle.moveCenter(scaled.rect().center());
        QImage rounded(m_requestedSize, QImage::Format_ARGB32_Premultiplied);
        rounded.fill(Qt::transparent);
        QPainter painter(&rounded);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(scaled.copy(middle));
        painter.drawRoundedRect(rounded.rect(), m_cornerRadius, m_cornerRadius);
        return rounded;
    }

    QSize m_requestedSize;
    double m_cornerRadius;
    QImage m_image;
};

const QString roundedPrefix = QStringLiteral("rounded/");

} // namespace

// The downloads' side of the cache, on the downloads thread: its network access and on-disk cache
// are made and used there only.
class ImageDownloads : public QObject
{
public:
    // The body, or empty bytes and the failure's text; `answered` runs on the downloads thread.
    void get(const QUrl &url, std::function<void(QByteArray, const QString &)> answered)
    {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = network().get(request);
        // The whole exchange is timed, not the silences between packets: a picture trickled a byte
        // at a time must end too. A body past the ceiling is cut as it arrives.
        auto *deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        deadline->start(Intervals::scaled(imageTimeout));
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
            if (received > Http::Ceiling::kPage || total > Http::Ceiling::kPage)
                QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        });
        connect(reply, &QNetworkReply::finished, this, [reply, answered = std::move(answered)] {
            reply->deleteLater();
            const bool fine = reply->error() == QNetworkReply::NoError;
            answered(fine ? reply->readAll() : QByteArray(), reply->errorString());
        });
    }

private:
    QNetworkAccessManager &network()
    {
        if (!m_network) {
            m_network = new QNetworkAccessManager(this);
            auto *disk = new QNetworkDiskCache(m_network);
            disk->setCacheDirectory(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                                        .filePath(QStringLiteral("images")));
            disk->setMaximumCacheSize(diskCacheBytes);
            m_network->setCache(disk);
        }
        return *m_network;
    }

    QNetworkAccessManager *m_network = nullptr;
};

ImageCache::ImageCache(QObject *parent)
    : QObject(parent)
    , m_downloadThread(new QThread(this))
    , m_downloads(new ImageDownloads)
{
    m_downloadThread->setObjectName(QStringLiteral("ImageDownloads"));
    m_downloads->moveToThread(m_downloadThread);
    connect(m_downloadThread, &QThread::finished, m_downloads, &QObject::deleteLater);
    m_downloadThread->start();
}

ImageCache::~ImageCache()
{
    m_downloadThread->quit();
    m_downloadThread->wait();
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

    QMetaObject::invokeMethod(m_downloads, [this, url] {
        m_downloads->get(url, [this, url](QByteArray bytes, const QString &failure) {
            // A poster takes milliseconds to decode, which the UI thread needs for its frames.
            QtConcurrent::run(&decodingPool(), [bytes = std::move(bytes)] {
                return QImage::fromData(bytes);
            }).then(this, [this, url, failure](const QImage &image) { answer(url, image, failure); });
        });
    });
}

void ImageCache::answer(const QUrl &url, const QImage &image, const QString &failure)
{
    if (image.isNull())
        qCDebug(lcImages).noquote() << "[ImageCache] Image unavailable from" << url.host() << failure;
    else
        remember(url, image);
    const QList<Waiter> waiting = m_inFlight.take(url);
    for (const Waiter &waiter : waiting) {
        if (waiter.context)
            waiter.done(image);
    }
    emit loaded(url);
}

QCoro::Task<QImage> ImageCache::load(QUrl url)
{
    // The answer arrives through a promise the callback owns, so nothing here touches the cache
    // after the wait: should the cache go first, the promise ends unanswered and the load gives a
    // null image.
    auto result = std::make_shared<std::optional<QImage>>();
    auto answered = std::make_shared<QPromise<void>>();
    answered->start();
    fetch(url, this, [result, answered](const QImage &image) {
        *result = image;
        answered->finish();
    });
    const QFuture<void> done = answered->future();
    answered.reset();
    co_await done;
    co_return result->value_or(QImage());
}

void ImageCache::preload(const QString &url)
{
    fetch(QUrl(url), this, [](const QImage &) {});
}

QString ImageCache::source(const QString &url, double cornerRadius) const
{
    if (url.trimmed().isEmpty())
        return {};
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(url.trimmed()));
    if (cornerRadius > 0)
        return QStringLiteral("image://net/") + roundedPrefix + QString::number(cornerRadius)
            + QLatin1Char('/') + encoded;
    return QStringLiteral("image://net/") + encoded;
}

QQuickImageResponse *NetImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    // The encoded URL holds no "/", so the radius ends at the first one.
    double cornerRadius = 0;
    QStringView encoded(id);
    if (encoded.startsWith(roundedPrefix)) {
        encoded = encoded.mid(roundedPrefix.size());
        const qsizetype slash = encoded.indexOf(QLatin1Char('/'));
        cornerRadius = std::max(0.0, encoded.left(slash).toDouble());
        encoded = encoded.mid(slash + 1);
    }
    return new NetImageResponse(QUrl(QUrl::fromPercentEncoding(encoded.toLatin1())), requestedSize,
                                cornerRadius);
}
