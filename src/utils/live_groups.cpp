#include "utils/live_groups.h"

#include "models/content_type.h"
#include "utils/adult_content.h"

#include <QRegularExpression>
#include <algorithm>

bool LiveGroups::isTwentyFourHour(const QString &title)
{
    static const QRegularExpression pattern(QStringLiteral("24\\s*h(oras?)?"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(title).hasMatch();
}

QString LiveGroups::displayGroup(const QString &title)
{
    if (title == kDefaultGroup)
        return kDefaultGroup.toUpper();
    // Variation selectors and joiners belong to the pictograph they follow; left behind they would
    // be invisible yet sort the label after every letter.
    static const QRegularExpression pictographs(
        QStringLiteral("^[\\x{1F000}-\\x{1FFFF}\\x{2600}-\\x{27FF}\\x{FE0E}\\x{FE0F}\\x{200D}]+\\s*"));
    // A letter I or L stands for a bar only when a space follows it, so "Canais Infantis" keeps
    // its I; "|" and ":" need none.
    static const QRegularExpression canaisPrefix(QStringLiteral("^CANAIS\\s*(?:[IL]\\s+|[|:]\\s*)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QString label = title;
    label.remove(pictographs);
    label = label.trimmed();
    label.remove(canaisPrefix);
    label = label.trimmed();
    return (label.isEmpty() ? title : label).toUpper();
}

QString LiveGroups::LabelCache::label(const QString &title)
{
    auto found = m_labels.constFind(title);
    if (found == m_labels.cend())
        found = m_labels.insert(title, displayGroup(title));
    return *found;
}

QStringList LiveGroups::orderGroups(const QStringList &groups, LabelCache &labels)
{
    QStringList regular;
    QStringList roundTheClock;
    bool hasDefaultGroup = false;
    for (const QString &group : groups) {
        if (AdultContent::isAdultCategory(group))
            continue;
        if (isTwentyFourHour(group))
            roundTheClock.append(group);
        else if (group == kDefaultGroup)
            hasDefaultGroup = true;
        else
            regular.append(group);
    }
    const auto byLabel
        = [&labels](const QString &a, const QString &b) { return labels.label(a) < labels.label(b); };
    std::stable_sort(regular.begin(), regular.end(), byLabel);
    std::stable_sort(roundTheClock.begin(), roundTheClock.end(), byLabel);

    QStringList ordered {favoritesKey};
    if (hasDefaultGroup)
        ordered.append(kDefaultGroup);
    ordered.append(regular);
    ordered.append(roundTheClock);
    return ordered;
}
