/*
 * Each load takes a new generation number, resets the flags and starts a coroutine that asks the
 * server for the account's user info. The answer comes back through finish(), which stores it and
 * announces the new state. The getters defined here work out their values from m_userInfo on every
 * read, so the single stateChanged signal covers them.
 */
#include "ui/settings/profile_controller.h"

#include "services/xtream_service.h"
#include "ui/settings/settings_texts.h"

struct ProfileFetch
{
    static QCoro::Task<> run(QPointer<ProfileController> self, quint64 generation, Playlist account)
    {
        std::optional<XtreamUserInfo> info;
        bool failed = false;
        try {
            // The account was passed by value and the service is a local, so both live in the
            // coroutine frame and outlast the suspended fetch.
            const XtreamService service(account);
            auto fetching = service.fetchUserInfo();
            info = co_await std::move(fetching);
        } catch (...) {
            failed = true;
        }
        // self turns null if the controller is destroyed during the await. No info without an
        // exception also counts as a failure; a moved-from optional still reports that it holds a
        // value, so !info reads the same whichever argument is evaluated first.
        if (self)
            self->finish(generation, std::move(info), failed || !info);
    }
};

ProfileController::ProfileController(QObject *parent)
    : QObject(parent)
{
}

void ProfileController::setProvider(PlaylistProvider *provider)
{
    if (provider == m_provider)
        return;
    m_provider = provider;
    emit providerChanged();
}

void ProfileController::load()
{
    ++m_generation;
    m_loading = true;
    m_failed = false;
    const std::optional<Playlist> account = m_provider ? m_provider->currentPlaylist() : std::nullopt;
    m_serverUrl = account ? account->serverUrl : QString();
    emit stateChanged();
    if (!account) {
        finish(m_generation, std::nullopt, true);
        return;
    }
    ProfileFetch::run(this, m_generation, *account);
}

void ProfileController::finish(quint64 generation, std::optional<XtreamUserInfo> info, bool failed)
{
    // After two quick loads the counter is 2: the answer numbered 1 is ignored and loading stays
    // true until number 2 arrives.
    if (generation != m_generation)
        return;
    m_loading = false;
    m_failed = failed;
    m_userInfo = std::move(info);
    emit stateChanged();
}

QString ProfileController::username() const
{
    return m_userInfo ? m_userInfo->username : QString();
}

bool ProfileController::active() const
{
    return m_userInfo && SettingsTexts::isActiveStatus(m_userInfo->status);
}

QString ProfileController::statusText() const
{
    return active() ? QStringLiteral("Ativo") : QStringLiteral("Expirado");
}

QString ProfileController::expiryText() const
{
    return SettingsTexts::formatExpDate(m_userInfo ? m_userInfo->expDate : std::nullopt);
}

bool ProfileController::hasExpiry() const
{
    return m_userInfo && m_userInfo->expDate;
}

QString ProfileController::daysText() const
{
    return hasExpiry() ? SettingsTexts::daysRemaining(*m_userInfo->expDate, QDateTime::currentDateTime()).text
                       : QString();
}

QString ProfileController::daysTone() const
{
    return hasExpiry() ? SettingsTexts::daysRemaining(*m_userInfo->expDate, QDateTime::currentDateTime()).tone
                       : QString();
}

int ProfileController::maxConnections() const
{
    return m_userInfo ? m_userInfo->maxConnections : 0;
}

int ProfileController::activeConnections() const
{
    return m_userInfo ? m_userInfo->activeCons : 0;
}
