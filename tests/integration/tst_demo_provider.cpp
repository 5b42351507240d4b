/*
 * Runs the demo provider as a separate server and checks over HTTP what its movie, series and live
 * addresses answer. One provider is started for the whole run, and the tests share it through
 * get(), which turns a path into a request. Movies are checked by status and headers for several
 * byte ranges, and accounts that may not watch by their refusal. The live test collects several
 * megabytes from an endless answer, aborts it and hands the bytes to checkTransportStream(), which
 * reports the first broken packet as text or leaves the text empty.
 */
#include "support/demo_provider.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

namespace {

constexpr int kPacket = 188;

// State carried from packet to packet, kept by PID because each stream has its own counter and
// clock. An empty problem means the walk reached the end, and only then do the video timestamps
// cover everything received.
struct StreamCheck
{
    QHash<int, quint64> lastPts;
    QHash<int, int> lastCounter;
    quint64 firstVideoPts = 0;
    quint64 lastVideoPts = 0;
    QString problem;
};

// Walks MPEG-TS packets: PES timestamps must rise on every stream and continuity counters must
// follow on, through the points where the provider loops its clip.
StreamCheck checkTransportStream(const QByteArray &bytes)
{
    StreamCheck check;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    // A download can be cut anywhere, so an incomplete packet at the end is left out.
    for (qsizetype offset = 0; offset + kPacket <= bytes.size(); offset += kPacket) {
        const uchar *b = data + offset;
        if (b[0] != 0x47)
            return check.problem = QStringLiteral("lost packet sync at %1").arg(offset), check;
        // The PID has 13 bits: 0x41 and 0x00 give 256, once the flag bits above the low five are
        // masked off.
        const int pid = ((b[1] & 0x1F) << 8) | b[2];
        const int control = (b[3] >> 4) & 0x03;
        // Null packets and packets without a payload do not advance the continuity counter, so
        // they must not reach the check below.
        if (pid == 0x1FFF || !(control & 0x01))
            continue;
        const int counter = b[3] & 0x0F;
        // The counter has four bits, so 15 is followed by 0. The first packet of a PID has nothing
        // to follow and is accepted with any value.
        if (check.lastCounter.contains(pid) && counter != ((check.lastCounter[pid] + 1) & 0x0F))
            return check.problem = QStringLiteral("counter jump on PID %1 at %2").arg(pid).arg(offset), check;
        check.lastCounter[pid] = counter;
        // An adaptation field, when present, pushes the payload back by its length byte and its
        // content: a length of 7 puts the payload at 12 instead of 4.
        const int payload = (control & 0x02) ? 5 + b[4] : 4;
        const uchar *p = b + payload;
        // Only a packet that begins a PES header with a timestamp goes on; tables and continuation
        // packets stop here. The size test stands before the reads through p, since the timestamp
        // ends at p[13] and must lie inside this packet.
        if (!(b[1] & 0x40) || payload + 14 > kPacket || p[0] != 0 || p[1] != 0 || p[2] != 1 || !(p[7] & 0x80))
            continue;
        // The 33 bits come in groups of 3, 15 and 15, each closed by a marker bit that the shifts
        // drop. The bytes 21 00 05 BF 21 (hex) give 65536 + 24448 + 16 = 90000, one second of the
        // 90 kHz clock.
        const quint64 pts = (quint64((p[9] >> 1) & 0x07) << 30) | (quint64(p[10]) << 22)
            | (quint64(p[11] >> 1) << 15) | (quint64(p[12]) << 7) | quint64(p[13] >> 1);
        // Packets arrive in decoding order, so this also demands a clip without reordered frames.
        // An equal timestamp fails too.
        if (check.lastPts.contains(pid) && pts <= check.lastPts[pid])
            return check.problem = QStringLiteral("timestamp went back on PID %1 at %2").arg(pid).arg(offset),
                   check;
        check.lastPts[pid] = pts;
        // Stream ids E0 to EF are video; the span of the stream is measured on these alone.
        if (p[3] >= 0xE0 && p[3] <= 0xEF) {
            if (check.firstVideoPts == 0)
                check.firstVideoPts = pts;
            check.lastVideoPts = pts;
        }
    }
    return check;
}

} // namespace

// The demo provider's stream endpoints, which the media tests and the demo rely on.
class TestDemoProvider : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DemoProvider> m_provider;
    QNetworkAccessManager m_manager;

    // An empty range sends no Range header at all. The caller deletes the reply.
    QNetworkReply *get(const QString &path, const QByteArray &range = {})
    {
        QNetworkRequest request(QUrl(m_provider->url(path)));
        if (!range.isEmpty())
            request.setRawHeader("Range", range);
        return m_manager.get(request);
    }

private slots:
    void initTestCase()
    {
        m_provider
            = std::make_unique<DemoProvider>(QStringList {"--catalogue", "small", "--live-speed", "30"});
        QVERIFY(m_provider->started());
    }

    void moviesAnswerByteRanges_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("contentRange");
        // A length of -1 leaves the body size unchecked, and an empty contentRange matches any
        // header, as every text starts with it. The other ranges stop at the slash because the
        // file's size is not fixed here.
        QTest::newRow("whole file") << QByteArray() << 200 << qint64(-1) << QString();
        QTest::newRow("first bytes") << QByteArray("bytes=0-99") << 206 << qint64(100) << "bytes 0-99/";
        QTest::newRow("open end") << QByteArray("bytes=1000-") << 206 << qint64(-1) << "bytes 1000-";
        QTest::newRow("last bytes") << QByteArray("bytes=-10") << 206 << qint64(10) << QString();
        QTest::newRow("past the end") << QByteArray("bytes=999999999-") << 416 << qint64(-1) << "bytes */";
    }
    void moviesAnswerByteRanges()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(qint64, length);
        QFETCH(QString, contentRange);
        QNetworkReply *reply = get(QStringLiteral("/movie/demo/demo123/100001.mp4"), range);
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        if (length >= 0)
            QCOMPARE(reply->readAll().size(), length);
        QVERIFY(QString::fromLatin1(reply->rawHeader("Content-Range")).startsWith(contentRange));
        if (status != 416)
            QCOMPARE(reply->rawHeader("Accept-Ranges"), QByteArray("bytes"));
        delete reply;
    }

    void streamsNeedAnActiveAccount_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("wrong password") << "/movie/demo/errada/100001.mp4";
        QTest::newRow("expired account") << "/live/vencido/demo123/1.ts";
        QTest::newRow("refused account") << "/series/bloqueado/demo123/1101.mp4";
    }
    void streamsNeedAnActiveAccount()
    {
        QFETCH(QString, path);
        QNetworkReply *reply = get(path);
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 403);
        delete reply;
    }

    // A live channel never ends and its clock keeps rising where the clip starts over (the provider
    // runs 30 times faster than real time here, so two 12-second passes take under a second).
    void liveStreamRunsOnThroughItsLoopPoint()
    {
        QByteArray received;
        QNetworkReply *reply = get(QStringLiteral("/live/demo/demo123/3.ts"));
        // The answer has no end to wait for, so the bytes are taken as they arrive.
        connect(reply, &QNetworkReply::readyRead, this, [&] { received += reply->readAll(); });
        QTRY_VERIFY_WITH_TIMEOUT(received.size() > 4'000'000, 20000);
        QVERIFY(!reply->isFinished());
        reply->abort();
        delete reply;
        const StreamCheck check = checkTransportStream(received);
        QVERIFY2(check.problem.isEmpty(), qPrintable(check.problem));
        // Two passes are 24 × 90000 = 2,160,000 ticks; a longer span means the loop point was
        // crossed.
        QVERIFY2(check.lastVideoPts - check.firstVideoPts > 24 * 90000,
                 "the stream should span two passes of the clip");
    }
};

QTEST_GUILESS_MAIN(TestDemoProvider)
#include "tst_demo_provider.moc"
