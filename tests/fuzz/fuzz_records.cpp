/*
 * Parses the fuzzer's bytes as one JSON document and hands the root object, or each element of a
 * root array, to four record readers. Each reader has its own tolerating call, so a refusal by one
 * still lets the next see the same object.
 */
#include "fuzz_input.h"
#include "models/dns_entry.h"
#include "models/football_fixture.h"
#include "models/tpdb_scene.h"
#include "models/xtream_user_info.h"
#include "utils/app_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The record readers on any JSON object: each either reads it or refuses it with a sentence.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    QList<QJsonObject> objects;
    if (document.isObject())
        objects.append(document.object());
    // Empty unless the root is an array. An element that is no object becomes an empty one.
    for (const QJsonValue &value : document.array())
        objects.append(value.toObject());
    for (const QJsonObject &object : objects) {
        tolerating([&] { DnsEntry::fromJson(object); });
        tolerating([&] { FootballFixture::fromAdminPanelJson(object); });
        tolerating([&] { TpdbScene::fromJson(object); });
        tolerating([&] { XtreamUserInfo::fromJson(object); });
    }
    return 0;
}
