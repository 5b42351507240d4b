#pragma once

#include "media/vlc_player.h"
#include "support/demo_provider.h"

#include <QColor>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// Shared pieces of the playback tests: the demo provider's streams and checks of what libVLC shows.
namespace PlaybackFixture {

// Waits are generous so that the same tests also pass under valgrind; they end as soon as the
// condition holds.
constexpr int waitMs = 60000;

// The demo provider's endless live channels: channel 1 is 640x360, every tenth one 1280x720.
inline QString liveUrl(const DemoProvider &provider, int channel)
{
    return provider.url(QStringLiteral("/live/demo/demo123/%1.ts").arg(channel));
}

// A 60-second 640x360 movie served with byte ranges.
inline QString movieUrl(const DemoProvider &provider)
{
    return provider.url(QStringLiteral("/movie/demo/demo123/1.mp4"));
}

// Opens url and waits until libVLC reports playing and its buffering reached 100.
inline bool openAndWaitForPlayback(VlcPlayer &player, const QString &url)
{
    QSignalSpy playing(&player, &VlcPlayer::playbackChanged);
    QSignalSpy buffering(&player, &VlcPlayer::bufferingChanged);
    player.open(url);
    const auto reported = [](const QSignalSpy &spy, const QVariant &value) {
        return std::any_of(spy.begin(), spy.end(),
                           [&](const QList<QVariant> &args) { return args[0] == value; });
    };
    return QTest::qWaitFor([&] { return reported(playing, true) && reported(buffering, 100.0); }, waitMs);
}

inline bool waitForPicture(const VlcPlayer &player, quint64 after = 0)
{
    return QTest::qWaitFor(
        [&] {
            const VideoFrame frame = player.currentFrame();
            return frame.isValid() && frame.serial > after;
        },
        waitMs);
}

inline bool near(QColor actual, QColor expected)
{
    constexpr int tolerance = 60;
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// The stream's test pattern (ffmpeg's testsrc2) has six full-height bars; near the bottom nothing
// crosses them. Sampled at relative positions, so any picture size works.
inline QString patternMismatch(const QImage &picture)
{
    static const QColor bars[] = {Qt::red, Qt::green, Qt::yellow, Qt::blue, Qt::magenta, Qt::cyan};
    const int y = int(picture.height() * 0.95);
    for (int i = 0; i < 6; ++i) {
        const int x = int(picture.width() * (i + 0.5) / 6);
        const QColor colour = picture.pixelColor(x, y);
        if (!near(colour, bars[i]))
            return QStringLiteral("bar %1 at (%2, %3) is %4, expected %5")
                .arg(i)
                .arg(x)
                .arg(y)
                .arg(colour.name(), bars[i].name());
    }
    return {};
}

// A loopback server that records the User-Agent of each request and answers 404.
class RecordingServer
{
public:
    RecordingServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    for (const QByteArray &line : m_request.split('\n')) {
                        if (line.toLower().startsWith("user-agent:"))
                            m_userAgents.append(QString::fromUtf8(line.mid(11).trimmed()));
                    }
                    m_request.clear();
                    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/live/none.ts").arg(m_server.serverPort());
    }
    QStringList userAgents() const { return m_userAgents; }

private:
    QTcpServer m_server;
    QByteArray m_request;
    QStringList m_userAgents;
};

} // namespace PlaybackFixture
