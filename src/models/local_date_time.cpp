/*
 * Converts between microseconds since the epoch and local date-time text, using QDateTime for the
 * calendar and time zone and handling the digits below a millisecond separately.
 */
#include "models/local_date_time.h"

#include <QRegularExpression>
#include <chrono>

namespace {

qint64 floorDiv(qint64 value, qint64 divisor)
{
    // Rounds down for a positive divisor, where plain division rounds toward zero: -1 by 1000
    // gives -1, not 0.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

} // namespace

LocalDateTime LocalDateTime::now()
{
    using namespace std::chrono;
    return LocalDateTime(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

QDateTime LocalDateTime::toDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(floorDiv(m_micros, 1000), Qt::LocalTime);
}

QString LocalDateTime::toIsoString() const
{
    // Rounding down keeps this within 0 to 999 before the epoch too: -1 microsecond leaves 999.
    const qint64 subMillis = m_micros - floorDiv(m_micros, 1000) * 1000;
    return toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))
        + QStringLiteral("%1").arg(subMillis, 3, 10, QLatin1Char('0'));
}

std::optional<LocalDateTime> LocalDateTime::fromIsoString(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,9}))?)?$)"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // Seconds left out of the text are captured as empty, which toInt() reads as 0.
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Pads or cuts the fraction to six digits: "5" becomes 500000 and "123456789" becomes 123456.
    const qint64 fractionMicros = match.captured(7).leftJustified(6, QLatin1Char('0')).left(6).toLongLong();
    const QDateTime wholeSeconds(date, time, Qt::LocalTime);
    return LocalDateTime(wholeSeconds.toMSecsSinceEpoch() * 1000 + fractionMicros);
}
