#include "app/app_config.h"

namespace {

AppConfig &storage()
{
    static AppConfig config = AppConfig::defaults();
    return config;
}

} // namespace

AppConfig AppConfig::defaults()
{
    AppConfig config;
    config.panelBaseUrl = QStringLiteral("https://painel.tuvora.tv");
    config.versionServiceUrl = QStringLiteral("https://versao.tuvora.tv/api/v1/version");
    config.versionToken = QStringLiteral("e3b1f9a07c5d2e8b4a6f1c3d9e7b5a2f0c8d4e6b1a9f3c7e5d2b8a4f6c0e9d1a");
    config.tmdbApiBaseUrl = QStringLiteral("https://api.themoviedb.org/3");
    config.tmdbImageBaseUrl = QStringLiteral("https://image.tmdb.org");
    config.tpdbBaseUrl = QStringLiteral("https://api.theporndb.net");
    config.guideSiteBaseUrl = QStringLiteral("https://meuguia.tv");
    config.guideLogoBaseUrl = QStringLiteral("https://meuguia.tv/assets");
    config.defaultAdultPin = QStringLiteral("5827");
    return config;
}

AppConfig &AppConfig::current()
{
    return storage();
}

void AppConfig::setCurrent(AppConfig config)
{
    storage() = std::move(config);
}
