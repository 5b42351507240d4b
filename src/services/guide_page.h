#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Reads the programme on air out of a TV guide site channel page. Pure functions whose cost grows
// linearly with the page, so they can run on a worker for any page a site sends.
namespace GuidePage {

// The title next before the page's on-air marker; when the page has no marker or no title near
// it, the answer of findByCurrentTime.
std::optional<QString> findOnAir(const QString &html, const QDateTime &utcNow);

// Walks the page's time slots: the title of the last slot that started at or before the guide's
// local time (UTC-3) of `utcNow`, compared as minutes of the day.
std::optional<QString> findByCurrentTime(const QString &html, const QDateTime &utcNow);

// Replaces the entities &amp; &lt; &gt; &quot; &#39; &apos; &nbsp; one after another in that order,
// each everywhere: "&amp;lt;" gives "<", "&amp;amp;" gives "&amp;".
QString decodeHtmlEntities(const QString &text);

} // namespace GuidePage
