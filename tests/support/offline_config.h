#pragma once

#include "app/app_config.h"

// The default configuration with the outside services a screen reaches on its own (the guide, its
// logos, the panel and the version service) at a closed loopback port, so nothing leaves the machine.
inline AppConfig offlineConfig()
{
    const QString closedPort = QStringLiteral("http://127.0.0.1:9");
    AppConfig config = AppConfig::defaults();
    config.guideSiteBaseUrl = closedPort;
    config.guideLogoBaseUrl = closedPort;
    config.panelBaseUrl = closedPort;
    config.versionServiceUrl = closedPort + QStringLiteral("/api/v1/version");
    return config;
}
