#pragma once

#include "app/app_config.h"

// The default configuration with the outside services a screen reaches on its own (the guide, its
// logos, the panel, the version service and TMDB) at a closed loopback port, so nothing leaves the
// machine.
inline AppConfig offlineConfig()
{
    const QString closedPort = QStringLiteral("http://127.0.0.1:9");
    AppConfig config = AppConfig::defaults();
    config.guideSiteBaseUrl = closedPort;
    config.guideLogoBaseUrl = closedPort;
    config.panelBaseUrl = closedPort;
    config.versionServiceUrl = closedPort + QStringLiteral("/api/v1/version");
    config.tmdbApiBaseUrl = closedPort + QStringLiteral("/tmdb/3");
    config.tmdbImageBaseUrl = closedPort;
    return config;
}
