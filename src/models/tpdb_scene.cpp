#include "models/tpdb_scene.h"

#include <QJsonArray>

namespace {

// A member that must be of one JSON type or absent: nullopt when absent or null, an error flag
// when of another type.
struct Reader
{
    bool failed = false;

    std::optional<QJsonValue> member(const QJsonObject &object, const char *key, QJsonValue::Type type)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        if (value.type() != type) {
            failed = true;
            return std::nullopt;
        }
        return value;
    }

    std::optional<QString> text(const QJsonObject &object, const char *key)
    {
        const auto value = member(object, key, QJsonValue::String);
        return value ? std::optional<QString>(value->toString()) : std::nullopt;
    }

    QJsonObject object(const QJsonObject &parent, const char *key)
    {
        const auto value = member(parent, key, QJsonValue::Object);
        return value ? value->toObject() : QJsonObject();
    }

    // An image object's "large", or its "full" when there is no large one.
    std::optional<QString> image(const QJsonObject &scene, const char *key)
    {
        const QJsonObject images = object(scene, key);
        if (std::optional<QString> large = text(images, "large"))
            return large;
        return text(images, "full");
    }
};

} // namespace

QString TpdbScene::year() const
{
    return date && date->size() >= 4 ? date->left(4) : QString();
}

std::optional<TpdbScene> TpdbScene::fromJson(const QJsonObject &json)
{
    Reader read;
    TpdbScene scene;
    if (const auto performers = read.member(json, "performers", QJsonValue::Array)) {
        for (const QJsonValue &performer : performers->toArray()) {
            if (!performer.isObject())
                return std::nullopt;
            const QString name = read.text(performer.toObject(), "name").value_or(QString());
            if (!name.isEmpty())
                scene.performers.append(name);
        }
    }
    scene.posterUrl = read.image(json, "posters");
    scene.backgroundUrl = read.image(json, "background");
    scene.siteName = read.text(read.object(json, "site"), "name");
    read.text(json, "id"); // not kept, but an id of another type means an answer we do not understand
    scene.title = read.text(json, "title").value_or(QString());
    scene.description = read.text(json, "description");
    scene.date = read.text(json, "date");
    if (read.failed)
        return std::nullopt;
    return scene;
}
