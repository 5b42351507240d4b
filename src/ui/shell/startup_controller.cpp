#include "ui/shell/startup_controller.h"

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/admin_panel_service.h"
#include "services/icon_switcher_service.h"
#include "services/tmdb_service.h"
#include "services/tpdb_service.h"
#include "ui/app_state.h"
#include "ui/shell/branding.h"
#include "ui/shell/panel_info.h"
#include "utils/app_error.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStartup, "tuvora.startup")

namespace {

QCoro::Task<> applyLogo(const std::optional<AdminPanelConfig> &config)
{
    Branding &branding = Branding::instance();
    if (config && config->logoUrl && !config->logoUrl->isEmpty()) {
        auto file = co_await AdminPanelService::downloadAndCacheLogo(*config->logoUrl);
        branding.setCachedLogoFile(file ? file : AdminPanelService::getCachedLogo());
    } else if (config) {
        AdminPanelService::clearCachedLogo();
        branding.setCachedLogoFile(std::nullopt);
    } else if (!branding.cachedLogoFile()) {
        branding.setCachedLogoFile(AdminPanelService::getCachedLogo());
    }
}

} // namespace

StartupController::StartupController(QObject *parent)
    : QObject(parent)
{
}

void StartupController::checkSession()
{
    run(this, &AppState::playlistProvider());
}

void StartupController::setStatus(const QPointer<StartupController> &self, const QString &status)
{
    if (!self)
        return;
    self->m_status = status;
    emit self->statusChanged();
}

QCoro::Task<> StartupController::run(QPointer<StartupController> self, PlaylistProvider *provider)
{
    // The stored catalogue is the longest read of a start: it runs while the panel is asked.
    provider->prefetchRestorableCatalogue();
    const ProviderProfile profile = AppConfig::current().profile;
    AdminPanelService::setToken(profile.appToken);
    if (const auto error = co_await IconSwitcherService::setAlias(profile.appAlias))
        qCDebug(lcStartup).noquote() << "[icon_switcher] ERROR: " + *error;

    setStatus(self, QStringLiteral("Verificando configurações..."));
    const std::optional<AdminPanelConfig> config = co_await AdminPanelService::fetchConfig();
    if (config) {
        if (!config->tmdbApiKey.isEmpty())
            TmdbService::setApiKey(config->tmdbApiKey);
        if (!config->tpdbApiKey.isEmpty())
            TpdbService::setApiKey(config->tpdbApiKey);
    }
    co_await applyLogo(config);
    if (!profile.appDisplayName.isEmpty())
        Branding::instance().setWindowTitle(profile.appDisplayName);

    setStatus(self, QStringLiteral("Carregando dados locais..."));
    bool restored = false;
    // Why the login form must ask for the password again, when a stored one cannot be read.
    std::optional<QString> signInAgain;
    try {
        restored = co_await provider->tryRestoreSession();
    } catch (const DatabaseDamagedError &) {
        // The recovery dialog takes over; its answer starts the sequence again.
        setStatus(self, QStringLiteral("Dados locais danificados."));
        co_return;
    } catch (const UnreadableSecretError &error) {
        // The stored account and its catalogue stay as they are: nothing is replaced before the user
        // signs in again, and the key may yet come back.
        qCDebug(lcStartup).noquote() << "[StartupScreen] Stored session unavailable:" << error.message();
        signInAgain = error.message();
    } catch (const std::exception &error) {
        // An unreadable local store is no reason to stop: the user can still sign in again.
        qCDebug(lcStartup).noquote() << "[StartupScreen] Stored session unavailable:" << error.what();
    }
    if (!self)
        co_return;
    if (restored) {
        emit self->goToMain();
        co_return;
    }

    const QList<DnsEntry> servers = AdminPanelService::effectiveDnsEntries();
    const bool presetSignsIn = profile.autoLogin && !profile.xtreamUsername.isEmpty();
    if (presetSignsIn && profile.xtreamPasswordUnreadable && !signInAgain)
        signInAgain = UnreadableSecretError().message();
    if (signInAgain) {
        provider->reportError(*signInAgain);
    } else if (presetSignsIn) {
        setStatus(self, QStringLiteral("Entrando automaticamente..."));
        co_await provider->login(servers, profile.xtreamUsername, profile.xtreamPassword);
        if (!self)
            co_return;
        if (!provider->error() && provider->currentPlaylist()) {
            emit self->goToMain();
            co_return;
        }
        // The error stays: the login form says why the automatic sign-in did not get through.
    }
    emit self->goToLogin(PanelInfo::toVariant(servers));
}
