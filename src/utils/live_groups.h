#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Rules for the live TV tab's group list: which keys it holds, in which order, and the label shown
// for each group title.
namespace LiveGroups {

// The favourites pseudo-group; selecting it shows the favourite channels.
inline const QString favoritesKey = QStringLiteral("__favorites__");
// A heading row of the narrow group column; it cannot be selected.
inline const QString headerPrefix = QStringLiteral("__header__:");
inline const QString twentyFourHoursHeader = headerPrefix + QStringLiteral("24 Horas");

// A group that runs one programme around the clock (24H, Canais 24 Horas, Filmes 24h ...).
bool isTwentyFourHour(const QString &title);

// The label of a group title: leading pictographs and a "CANAIS |" style prefix removed, upper case.
QString displayGroup(const QString &title);

// Group titles without the adult ones, ordered for the tab: favourites first, then "Sem categoria"
// when present, then the others, then the 24-hour groups, each part sorted by label code units.
class LabelCache;
QStringList orderGroups(const QStringList &groups, LabelCache &labels);

// Remembers each title's label for as long as the cache lives, so a label is computed once.
class LabelCache
{
public:
    QString label(const QString &title);

private:
    QHash<QString, QString> m_labels;
};

} // namespace LiveGroups
