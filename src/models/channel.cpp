/*
 * Converts a channel to and from its map form by passing map adapters to the shared writeColumns
 * and fromRow.
 */
#include "models/channel.h"

#include "models/record_fields.h"

QVariantMap Channel::toMap() const
{
    RecordFields::MapSink sink(columnNames);
    writeColumns(sink);
    return sink.map;
}

Channel Channel::fromMap(const QVariantMap &map)
{
    return fromRow(RecordFields::MapRow(map, columnNames));
}

Channel Channel::fromScriptMap(QVariantMap map)
{
    for (const int column : {IdColumn, PlaylistIdColumn, IsFavoriteColumn, AddedYearColumn}) {
        const QString key = QString::fromLatin1(columnNames[column]);
        const QVariant value = map.value(key);
        // Only doubles are converted, 2024.0 to 2024; null and absent values stay as they are.
        if (value.typeId() == QMetaType::Double)
            map.insert(key, qint64(value.toDouble()));
    }
    return fromMap(map);
}
