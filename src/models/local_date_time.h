#pragma once

#include <QDateTime>
#include <QString>
#include <compare>
#include <optional>

// A local date-time with microsecond precision (QDateTime stops at milliseconds). Its text form
// is ISO-8601 without zone designator: 2026-03-05T09:07:03.123456.
class LocalDateTime
{
public:
    LocalDateTime() = default;

    static LocalDateTime now();
    static LocalDateTime fromMicrosSinceEpoch(qint64 micros) { return LocalDateTime(micros); }
    // None when the text is not an ISO-8601 date-time.
    static std::optional<LocalDateTime> fromIsoString(const QString &text);

    QDateTime toDateTime() const;
    QString toIsoString() const;

    LocalDateTime addSecs(qint64 seconds) const { return LocalDateTime(m_micros + seconds * 1'000'000); }

    friend auto operator<=>(const LocalDateTime &, const LocalDateTime &) = default;
    friend bool operator==(const LocalDateTime &, const LocalDateTime &) = default;

private:
    explicit LocalDateTime(qint64 micros)
        : m_micros(micros)
    {
    }

    qint64 m_micros = 0;
};
