#include "services/guide_page.h"

namespace GuidePage {

namespace {

constexpr qsizetype onAirWindow = 2000;
constexpr qsizetype slotWindow = 800;
constexpr int guideUtcOffsetSeconds = -3 * 3600;

// The scanners below are written by hand rather than as regular expressions: a page is outside
// input, and the patterns' open-ended runs (a tag that never closes, a quote that never ends) made
// the matching cost grow with the square of the page.

// The value of the last title="..." (at least one character) in window, matched left to right
// without overlap as a pattern search would; none when there is none.
std::optional<QStringView> lastTitleAttribute(QStringView window)
{
    static const QLatin1String opening("title=\"");
    std::optional<QStringView> last;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = window.indexOf(opening, from);
        if (start < 0)
            break;
        const qsizetype valueStart = start + opening.size();
        const qsizetype close = window.indexOf(u'"', valueStart);
        if (close < 0)
            break; // no later attribute can close either
        if (close == valueStart) {
            from = start + 1;
            continue;
        }
        last = window.sliced(valueStart, close - valueStart);
        from = close + 1;
    }
    return last;
}

// The last title attribute in html[from, to), trimmed and decoded.
std::optional<QString> lastTitleIn(QStringView html, qsizetype from, qsizetype to)
{
    const std::optional<QStringView> value = lastTitleAttribute(html.sliced(from, to - from));
    if (!value)
        return std::nullopt;
    return decodeHtmlEntities(value->trimmed().toString());
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// One time slot: <div ...class="lileft time"...>H:MM</div> or HH:MM.
struct Slot
{
    qsizetype start;
    qsizetype end;
    int minutes;
};

// Finds the slots in page order. The next ">" and the next class marker are kept between
// candidates, so a page of tags that never close is read once, not once per tag.
class SlotScanner
{
public:
    explicit SlotScanner(QStringView html)
        : m_html(html)
    {
    }

    std::optional<Slot> next()
    {
        static const QLatin1String divOpening("<div");
        static const QLatin1String marker("class=\"lileft time\"");
        while (true) {
            const qsizetype start = m_html.indexOf(divOpening, m_from);
            if (start < 0)
                return std::nullopt;
            m_from = start + 1;
            const qsizetype tagEnd = following(m_close, u'>', start + divOpening.size());
            if (tagEnd < 0)
                return std::nullopt; // no tag can close any more
            if (m_marker < start + divOpening.size() && m_marker != npos)
                m_marker = m_html.indexOf(marker, start + divOpening.size());
            if (m_marker < 0 || m_marker + marker.size() > tagEnd) {
                if (m_marker < 0)
                    return std::nullopt;
                continue;
            }
            if (std::optional<Slot> slot = timeAfter(start, tagEnd + 1)) {
                m_from = slot->end;
                return slot;
            }
        }
    }

private:
    static constexpr qsizetype npos = -1;

    // The first c at or after from, reusing the last answer while it still lies ahead.
    qsizetype following(qsizetype &cached, QChar c, qsizetype from)
    {
        if (cached != npos && cached < from)
            cached = m_html.indexOf(c, from);
        return cached;
    }

    // "H:MM</div>" or "HH:MM</div>" at position at.
    std::optional<Slot> timeAfter(qsizetype start, qsizetype at) const
    {
        static const QLatin1String closing("</div>");
        const QStringView rest = m_html.sliced(at);
        for (const qsizetype hourDigits : {2, 1}) {
            if (rest.size() < hourDigits + 3 + closing.size())
                continue;
            bool digits = rest[hourDigits] == u':';
            for (qsizetype i : {qsizetype(0), hourDigits - 1, hourDigits + 1, hourDigits + 2})
                digits = digits && isAsciiDigit(rest[i]);
            if (!digits || !rest.sliced(hourDigits + 3).startsWith(closing))
                continue;
            const int hours = rest.first(hourDigits).toInt();
            const int minutes = rest.sliced(hourDigits + 1, 2).toInt();
            return Slot {start, at + hourDigits + 3 + closing.size(), hours * 60 + minutes};
        }
        return std::nullopt;
    }

    QStringView m_html;
    qsizetype m_from = 0;
    qsizetype m_close = 0;
    qsizetype m_marker = 0;
};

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
    const QTime guideTime = utcNow.toUTC().addSecs(guideUtcOffsetSeconds).time();
    const int nowMinutes = guideTime.hour() * 60 + guideTime.minute();

    std::optional<QString> kept;
    SlotScanner scanner(html);
    while (const std::optional<Slot> slot = scanner.next()) {
        std::optional<QString> title
            = lastTitleIn(html, std::max<qsizetype>(0, slot->start - slotWindow), slot->start);
        if (!title)
            continue;
        if (nowMinutes < slot->minutes)
            return kept;
        kept = std::move(title);
    }
    return kept;
}

QString decodeHtmlEntities(const QString &text)
{
    // One entity after another, each everywhere: a page that escapes twice ("&amp;lt;") ends as the
    // character it meant ("<").
    static const struct
    {
        QLatin1String entity;
        QChar replacement;
    } entities[]
        = {{QLatin1String("&amp;"), u'&'},  {QLatin1String("&lt;"), u'<'},   {QLatin1String("&gt;"), u'>'},
           {QLatin1String("&quot;"), u'"'}, {QLatin1String("&#39;"), u'\''}, {QLatin1String("&apos;"), u'\''},
           {QLatin1String("&nbsp;"), u' '}};
    if (!text.contains(u'&'))
        return text;
    QString decoded = text;
    for (const auto &[entity, replacement] : entities)
        decoded.replace(entity, QString(replacement));
    return decoded;
}

} // namespace GuidePage
