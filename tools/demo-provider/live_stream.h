#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QIODevice>
#include <QTimer>
#include <memory>

// A short MPEG-TS clip prepared for endless looping: each pass shifts PCR, PTS and DTS by the clip's
// length and continues the continuity counters, so a player sees one unbroken live stream.
class LiveClip
{
public:
    static std::shared_ptr<const LiveClip> load(const QString &path);

    qsizetype size() const { return m_bytes.size(); }
    double bytesPerSecond() const { return m_bytesPerSecond; }
    // Appends packet `offset` of pass `loop`, its clock values and counters rewritten.
    void appendPacket(QByteArray &out, qsizetype offset, quint64 loop) const;

private:
    QByteArray m_bytes;
    quint64 m_loopTicks = 0; // 90 kHz ticks one pass lasts
    double m_bytesPerSecond = 0;
    QHash<int, int> m_payloadPackets; // per PID, payload-carrying packets in one pass
};

// The endless body of a live channel: the clip looped at real-time pace, after a short burst that
// lets a player fill its buffer. Sequential and never at its end.
class LiveTsSource : public QIODevice
{
public:
    // speed > 1 runs faster than real time (tests that need to cross a loop point quickly).
    LiveTsSource(std::shared_ptr<const LiveClip> clip, double speed);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 due() const;

    std::shared_ptr<const LiveClip> m_clip;
    double m_speed;
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_produced = 0;
    qsizetype m_offset = 0;
    quint64 m_loop = 0;
};
