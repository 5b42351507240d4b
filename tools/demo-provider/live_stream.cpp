/*
 * Turns a short transport stream file into an endless stream released at a steady pace. Loading
 * scans the clip once for the length of a pass in clock ticks, the byte rate and the payload
 * packets per PID. The source then works out from elapsed time how many bytes are due and asks the
 * shared, read-only clip for one packet after another. On later passes the clip rewrites clocks
 * and counters in the copied packet, never in its own bytes.
 */
#include "live_stream.h"

#include <QFile>

namespace {

constexpr int kPacket = 188;
constexpr quint64 kTsWrap = quint64(1) << 33;
// Seconds of stream that are due at once, before the pace sets in.
constexpr double kBurstSeconds = 1.5;

// The 33 bits are spread as 3, 15 and 15 over five bytes, with a marker bit after each group that
// the shifts drop.
quint64 readTimestamp(const uchar *p)
{
    return (quint64((p[0] >> 1) & 0x07) << 30) | (quint64(p[1]) << 22) | (quint64(p[2] >> 1) << 15)
        | (quint64(p[3]) << 7) | quint64(p[4] >> 1);
}

// Keeps the four prefix bits of the first byte and sets the three marker bits again.
void writeTimestamp(uchar *p, quint64 ts)
{
    p[0] = uchar((p[0] & 0xF0) | ((ts >> 29) & 0x0E) | 0x01);
    p[1] = uchar(ts >> 22);
    p[2] = uchar(((ts >> 14) & 0xFE) | 0x01);
    p[3] = uchar(ts >> 7);
    p[4] = uchar(((ts << 1) & 0xFE) | 0x01);
}

struct PacketView
{
    int pid = 0;
    bool hasPayload = false;
    uchar *pcr = nullptr; // 6 bytes, when the adaptation field carries a PCR
    uchar *pts = nullptr; // 5 bytes each, when this packet starts a PES with timestamps
    uchar *dts = nullptr;
};

// The pointers in the result lead into b, so they hold only while that buffer stays in place.
PacketView inspect(uchar *b)
{
    PacketView view;
    view.pid = ((b[1] & 0x1F) << 8) | b[2];
    const int control = (b[3] >> 4) & 0x03;
    view.hasPayload = control & 0x01;
    int payload = 4;
    if (control & 0x02) {
        const int length = b[4];
        // A PCR needs seven bytes here: one of flags and six of clock.
        if (length > 0 && (b[5] & 0x10) && length >= 7)
            view.pcr = b + 6;
        payload = 5 + length;
    }
    const bool unitStart = b[1] & 0x40;
    // Fourteen bytes are the nine-byte PES header start plus a five-byte PTS; a DTS needs five
    // more.
    if (view.hasPayload && unitStart && payload + 14 <= kPacket) {
        uchar *p = b + payload;
        if (p[0] == 0 && p[1] == 0 && p[2] == 1 && p[3] >= 0xC0 && p[3] <= 0xEF) {
            const int flags = p[7] >> 6;
            if (flags & 0x02)
                view.pts = p + 9;
            if (flags == 0x03 && payload + 19 <= kPacket)
                view.dts = p + 14;
        }
    }
    return view;
}

} // namespace

std::shared_ptr<const LiveClip> LiveClip::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto clip = std::make_shared<LiveClip>();
    clip->m_bytes = file.readAll();
    // Drops a partial last packet: 400 bytes become 376.
    clip->m_bytes.truncate(clip->m_bytes.size() / kPacket * kPacket);
    if (clip->m_bytes.isEmpty())
        return nullptr;

    struct Span
    {
        quint64 first = 0, last = 0, step = 0;
        bool seen = false;
    };
    QHash<int, Span> spans;
    uchar *data = reinterpret_cast<uchar *>(clip->m_bytes.data());
    for (qsizetype offset = 0; offset < clip->m_bytes.size(); offset += kPacket) {
        const PacketView view = inspect(data + offset);
        if (view.hasPayload)
            ++clip->m_payloadPackets[view.pid];
        if (!view.pts)
            continue;
        Span &span = spans[view.pid];
        const quint64 pts = readTimestamp(view.pts);
        if (!span.seen) {
            span = {pts, pts, 0, true};
        } else {
            // The last gap stands for the duration of the final frame: timestamps 0, 3600 and 7200
            // give 7200 + 3600 = 10800 ticks.
            span.step = pts - span.last;
            span.last = pts;
        }
    }
    // The longest PID sets one length for all, so audio and video shift by the same amount and
    // stay in step.
    for (const Span &span : std::as_const(spans))
        clip->m_loopTicks = std::max(clip->m_loopTicks, span.last - span.first + span.step);
    if (clip->m_loopTicks == 0)
        return nullptr;
    clip->m_bytesPerSecond = double(clip->m_bytes.size()) / (double(clip->m_loopTicks) / 90000.0);
    return clip;
}

void LiveClip::appendPacket(QByteArray &out, qsizetype offset, quint64 loop) const
{
    // Remembers an index and not a pointer, since append() may move the buffer.
    const qsizetype at = out.size();
    out.append(m_bytes.constData() + offset, kPacket);
    if (loop == 0)
        return;
    uchar *b = reinterpret_cast<uchar *>(out.data() + at);
    const PacketView view = inspect(b);
    const quint64 shift = (loop * m_loopTicks) % kTsWrap;
    if (view.hasPayload) {
        // The continuity counter has four bits and runs per PID. With 100 payload packets in a
        // pass, pass 1 adds 100 % 16 = 4.
        const int step = int((loop * quint64(m_payloadPackets.value(view.pid))) % 16);
        b[3] = uchar((b[3] & 0xF0) | (((b[3] & 0x0F) + step) & 0x0F));
    }
    if (view.pcr) {
        uchar *p = view.pcr;
        quint64 base = (quint64(p[0]) << 25) | (quint64(p[1]) << 17) | (quint64(p[2]) << 9)
            | (quint64(p[3]) << 1) | quint64(p[4] >> 7);
        // The shift is in whole 90 kHz ticks, so the 27 MHz extension in the last bits stays as it
        // was.
        base = (base + shift) % kTsWrap;
        p[0] = uchar(base >> 25);
        p[1] = uchar(base >> 17);
        p[2] = uchar(base >> 9);
        p[3] = uchar(base >> 1);
        p[4] = uchar((p[4] & 0x7F) | ((base & 0x01) << 7));
    }
    if (view.pts)
        writeTimestamp(view.pts, (readTimestamp(view.pts) + shift) % kTsWrap);
    if (view.dts)
        writeTimestamp(view.dts, (readTimestamp(view.dts) + shift) % kTsWrap);
}

LiveTsSource::LiveTsSource(std::shared_ptr<const LiveClip> clip, double speed)
    : m_clip(std::move(clip))
    , m_speed(speed)
{
    m_clock.start();
    m_tick.setInterval(20);
    // Data becomes due through time alone, so the timer has to announce it.
    connect(&m_tick, &QTimer::timeout, this, [this] {
        if (due() > 0)
            emit readyRead();
    });
    m_tick.start();
    open(QIODevice::ReadOnly);
}

qint64 LiveTsSource::due() const
{
    const double seconds = kBurstSeconds + m_speed * double(m_clock.elapsed()) / 1000.0;
    const qint64 allowed = qint64(seconds * m_clip->bytesPerSecond());
    // Whole packets only. At 376000 bytes per second and speed 1, 500 ms after the start 2 seconds
    // are allowed: 752000 bytes, or 4000 packets, less those already produced.
    return (allowed - m_produced) / kPacket * kPacket;
}

qint64 LiveTsSource::bytesAvailable() const
{
    // The base class counts bytes it has already buffered, which due() no longer includes.
    return QIODevice::bytesAvailable() + due();
}

qint64 LiveTsSource::readData(char *data, qint64 maxSize)
{
    const qint64 count = std::min(due(), maxSize / kPacket * kPacket);
    QByteArray out;
    out.reserve(count);
    while (out.size() < count) {
        m_clip->appendPacket(out, m_offset, m_loop);
        m_offset += kPacket;
        // Only the position returns to the start; m_produced runs on across passes, because due()
        // compares it with total time.
        if (m_offset >= m_clip->size()) {
            m_offset = 0;
            ++m_loop;
        }
    }
    memcpy(data, out.constData(), size_t(out.size()));
    m_produced += out.size();
    return out.size();
}
