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
