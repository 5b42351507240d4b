/*
 * Turns the copies of a title into display rows, one map per copy in list order, with the stream
 * URL passed through maskPassword before it leaves.
 */
#include "ui/details/stream_info.h"

#include "utils/password_mask.h"

#include <QVariantMap>

namespace StreamInfo {

QVariantList variantBlocks(const QList<Channel> &variants, const QStringList &labels, int selectedIndex,
                           const QString &password)
{
    QVariantList blocks;
    blocks.reserve(variants.size());
    for (qsizetype i = 0; i < variants.size(); ++i) {
        const Channel &entry = variants.at(i);
        const QString group = entry.groupTitle.value_or(QString());
        // value(i) yields an empty label when labels is shorter than variants, and a selectedIndex
        // outside the list leaves no block active.
        blocks.append(QVariantMap {
            {"label", labels.value(i)},
            {"name", entry.name},
            {"group", group.isEmpty() ? QStringLiteral("—") : group},
            {"streamId", entry.streamId},
            {"added", entry.addedYear ? QString::number(*entry.addedYear) : QString()},
            {"url", maskPassword(entry.streamUrl, password)},
            {"active", i == selectedIndex},
        });
    }
    return blocks;
}

} // namespace StreamInfo
