#include "services/guide_page.h"

#include <QRegularExpression>

namespace GuidePage {

namespace {

constexpr qsizetype onAirWindow = 2000;
constexpr qsizetype slotWindow = 800;
constexpr int guideUtcOffsetSeconds = -3 * 3600;

// The last title attribute in html[from, to), trimmed and decoded.
std::optional<QString> lastTitleIn(const QString &html, qsizetype from, qsizetype to)
{
    static const QRegularExpression titleAttribute(QStringLiteral("title=\"([^\"]+)\""));
    const QString window = html.mid(from, to - from);
    QString last;
    bool found = false;
    for (auto it = titleAttribute.globalMatch(window); it.hasNext();) {
        last = it.next().captured(1);
        found = true;
    }
    if (!found)
        return std::nullopt;
    return decodeHtmlEntities(last.trimmed());
}

} // namespace

std::optional<QString> findOnAir(const QString &html, const QDateTime &utcNow)
{
    const qsizetype marker = html.indexOf(QLatin1String("class=\"noar\""));
    if (marker >= 0) {
        if (auto title = lastTitleIn(html, std::max<qsizetype>(0, marker - onAirWindow), marker))
            return title;
    }
    return findByCurrentTime(html, utcNow);
}

std::optional<QString> findByCurrentTime(const QString &html, const QDateTime &utcNow)
{
    static const QRegularExpression timeSlot(
        QStringLiteral("<div[^>]*class=\"lileft time\"[^>]*>(\\d{1,2}):(\\d{2})</div>"));
    const QTime guideTime = utcNow.toUTC().addSecs(guideUtcOffsetSeconds).time();
    const int nowMinutes = guideTime.hour() * 60 + guideTime.minute();

    std::optional<QString> kept;
    for (auto it = timeSlot.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch slot = it.next();
        const qsizetype start = slot.capturedStart(0);
        std::optional<QString> title = lastTitleIn(html, std::max<qsizetype>(0, start - slotWindow), start);
        if (!title)
            continue;
        const int slotMinutes = slot.captured(1).toInt() * 60 + slot.captured(2).toInt();
        if (nowMinutes < slotMinutes)
            return kept;
        kept = std::move(title);
    }
    return kept;
}

QString decodeHtmlEntities(const QString &text)
{
    static const struct
    {
        QLatin1String entity;
        QChar replacement;
    } entities[]
        = {{QLatin1String("&amp;"), u'&'},  {QLatin1String("&lt;"), u'<'},   {QLatin1String("&gt;"), u'>'},
           {QLatin1String("&quot;"), u'"'}, {QLatin1String("&#39;"), u'\''}, {QLatin1String("&apos;"), u'\''},
           {QLatin1String("&nbsp;"), u' '}};
    qsizetype ampersand = text.indexOf(QLatin1Char('&'));
    if (ampersand < 0)
        return text;
    QString decoded;
    decoded.reserve(text.size());
    qsizetype from = 0;
    while (ampersand >= 0) {
        decoded.append(QStringView(text).mid(from, ampersand - from));
        from = ampersand + 1;
        decoded.append(QLatin1Char('&'));
        for (const auto &[entity, replacement] : entities) {
            if (QStringView(text).mid(ampersand).startsWith(entity)) {
                decoded.back() = replacement;
                from = ampersand + entity.size();
                break;
            }
        }
        ampersand = text.indexOf(QLatin1Char('&'), from);
    }
    decoded.append(QStringView(text).mid(from));
    return decoded;
}

} // namespace GuidePage
