#include "tpdb_site.h"

#include "solid_png.h"

#include <QCryptographicHash>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <memory>

namespace {

QString imageUrl(const QHttpServerRequest &request, const QString &name)
{
    QUrl url = request.url();
    url.setPath(QStringLiteral("/tpdb/images/%1.png").arg(name));
    url.setQuery(QString());
    return url.toString();
}

QJsonObject scene(const QHttpServerRequest &request, const QString &query, int index)
{
    const QString id = QString::fromLatin1(
        QCryptographicHash::hash((query + QString::number(index)).toUtf8(), QCryptographicHash::Md5).toHex());
    return QJsonObject {
        {"id", id},
        {"title", index == 0 ? query : QStringLiteral("%1 (parte %2)").arg(query).arg(index + 1)},
        {"description", QStringLiteral("Descrição de demonstração para \"%1\".").arg(query)},
        {"date", QStringLiteral("2021-05-%1").arg(14 + index)},
        {"site", QJsonObject {{"name", "Brazzers"}, {"url", "https://example.invalid"}}},
        {"posters",
         QJsonObject {{"large", imageUrl(request, "poster-" + id)},
                      {"full", imageUrl(request, "poster-full-" + id)}}},
        {"background", QJsonObject {{"full", imageUrl(request, "background-" + id)}}},
        {"performers",
         QJsonArray {QJsonObject {{"name", "Ana Demo"}}, QJsonObject {{"name", ""}},
                     QJsonObject {{"name", "Bia Demo"}, {"gender", "female"}}}}};
}

bool authorised(const QHttpServerRequest &request)
{
    for (const auto &[name, value] : request.headers()) {
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0)
            return value == QByteArray("Bearer ") + demoTpdbApiKey;
    }
    return false;
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

void addTpdbRoutes(QHttpServer &server)
{
    auto searches = std::make_shared<int>(0);

    server.route(
        QStringLiteral("/scenes"),
        [searches](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            ++*searches;
            if (!authorised(request)) {
                responder.write(json({{"message", "Unauthenticated."}}), "application/json",
                                QHttpServerResponder::StatusCode::Unauthorized);
                return;
            }
            const QString query = request.query().queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
            const QString lower = query.toLower();
            if (lower.contains(QLatin1String("falha"))) {
                responder.write(QHttpServerResponder::StatusCode::InternalServerError);
            } else if (lower.contains(QLatin1String("lento"))) {
                auto delayed = std::make_shared<QHttpServerResponder>(std::move(responder));
                const QByteArray body = json({{"data", QJsonArray {scene(request, query, 0)}}});
                QTimer::singleShot(2000, [delayed, body] { delayed->write(body, "application/json"); });
            } else if (lower.contains(QLatin1String("quebrado"))) {
                responder.write(QByteArray(R"({"data": [{"title": "Cena)"), "application/json");
            } else if (lower.contains(QLatin1String("unico"))) {
                responder.write(json({{"data", scene(request, query, 0)}}), "application/json");
            } else if (lower.contains(QLatin1String("nada"))) {
                responder.write(json({{"data", QJsonArray()}}), "application/json");
            } else if (lower.contains(QLatin1String("texto"))) {
                responder.write(json({{"data", "sem cenas"}}), "application/json");
            } else if (lower.contains(QLatin1String("tipo"))) {
                QJsonObject wrong = scene(request, query, 0);
                wrong.insert("title", 42);
                responder.write(json({{"data", QJsonArray {wrong}}}), "application/json");
            } else {
                responder.write(
                    json({{"data", QJsonArray {scene(request, query, 0), scene(request, query, 1)}}}),
                    "application/json");
            }
        });
    server.route(QStringLiteral("/_stats/tpdb"), [searches] { return QString::number(*searches); });
    server.route(QStringLiteral("/tpdb/images/<arg>"),
                 [](const QString &file) { return QHttpServerResponse("image/png", solidPng(file)); });
}
