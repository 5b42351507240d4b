/*
 * Connects the clients under test to one provider and lets a test steer and inspect its panel. The
 * provider is started with providerArguments(), and useProvider() then gives the clients matching
 * tokens. After that admin() changes the panel's behaviour and received() reads back what reached
 * it.
 */
#pragma once

#include "app/app_config.h"
#include "services/admin_panel_service.h"
#include "services/net/http_client.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Points the panel and version clients at a running demo provider and drives its admin switches.
namespace PanelFixture {

inline const QString panelToken = QStringLiteral("test-panel-token");

inline QStringList providerArguments()
{
    // The version token is the default one because useProvider() builds on the default
    // configuration, so both sides agree.
    return {QStringLiteral("--panel-token"), panelToken, QStringLiteral("--version-token"),
            AppConfig::defaults().versionToken};
}

inline void useProvider(const DemoProvider &provider, const QString &documentsFolder)
{
    AppConfig config = AppConfig::defaults();
    config.panelBaseUrl = provider.baseUrl().toString();
    config.versionServiceUrl = provider.url(QStringLiteral("/api/v1/version"));
    config.profile.appToken = panelToken;
    AppConfig::setCurrent(config);
    // The reset follows the new configuration and precedes the token and folder, so it cannot undo
    // them.
    AdminPanelService::reset();
    AdminPanelService::setToken(panelToken);
    AdminPanelService::setDocumentsFolder(documentsFolder);
}

inline void admin(const DemoProvider &provider, const QString &path, const QJsonObject &body = {})
{
    // The path is relative: "fixtures/ok" posts to /__admin/panel/fixtures/ok. Without a body an
    // empty JSON object is sent.
    awaitResult(Http::post(QUrl(provider.url(QStringLiteral("/__admin/panel/") + path)),
                           QJsonDocument(body).toJson(), {{"Content-Type", "application/json"}},
                           std::chrono::seconds(5)));
}

// What the panel received on the given path, oldest first.
inline QList<QJsonObject> received(const DemoProvider &provider, const QString &path)
{
    const auto response = awaitResult(Http::get(QUrl(provider.url(QStringLiteral("/__admin/panel/received"))),
                                                {}, std::chrono::seconds(5)));
    QList<QJsonObject> result;
    for (const QJsonValue &item :
         QJsonDocument::fromJson(response.body).object().value("received").toArray()) {
        // The whole path must be equal; a prefix does not match. An answer that is not the
        // expected JSON gives an empty list, just like no matching request.
        if (item.toObject().value("path").toString() == path)
            result.append(item.toObject());
    }
    return result;
}

} // namespace PanelFixture
