/*
 * Account and catalogue values are read from the provider on each getter call; the only results
 * kept here are the sync error and the flag saying that a sync was started from this object.
 * sync() raises that flag and the syncFinished handler takes it down again.
 */
#include "ui/settings/settings_controller.h"

#include "ui/provider_link.h"
#include "ui/settings/settings_texts.h"

#include <QClipboard>
#include <QGuiApplication>

void SettingsController::setProvider(PlaylistProvider *provider)
{
    if (!followProvider(m_provider, provider, this, &SettingsController::changed))
        return;
    if (m_provider) {
        connect(m_provider, &PlaylistProvider::syncFinished, this,
                [this](bool succeeded, const QString &failure) {
                    // The exchange reads and clears the flag in one step, so a sync started
                    // elsewhere leaves the shown error untouched.
                    if (!std::exchange(m_syncStartedHere, false))
                        return;
                    setSyncError(succeeded ? QString() : failure);
                });
    }
    emit providerChanged();
    emit changed();
}

QString SettingsController::username() const
{
    return m_provider && m_provider->currentPlaylist() ? m_provider->currentPlaylist()->username : QString();
}

QString SettingsController::serverUrl() const
{
    return m_provider && m_provider->currentPlaylist() ? m_provider->currentPlaylist()->serverUrl : QString();
}

QString SettingsController::lastSyncText() const
{
    const QDateTime lastSync = m_provider ? m_provider->lastSync() : QDateTime();
    return lastSync.isValid() ? SettingsTexts::formatDate(lastSync) : QString();
}

int SettingsController::hiddenCount() const
{
    if (!m_provider)
        return 0;
    // Sums the set sizes: sets of 2 and 3 groups give 5, and a name present in both counts twice.
    qsizetype count = 0;
    for (const QSet<QString> &groups : m_provider->hiddenCategories())
        count += groups.size();
    return int(count);
}

QString SettingsController::hiddenSummary() const
{
    return SettingsTexts::hiddenSummary(hiddenCount());
}

bool SettingsController::syncing() const
{
    return m_provider && m_provider->isLoading();
}

void SettingsController::sync()
{
    if (!m_provider || m_provider->isLoading())
        return;
    setSyncError(QString());
    // Raised before startSync(), so that a syncFinished emitted during that call is still
    // recognised as ours.
    m_syncStartedHere = true;
    m_provider->startSync();
}

void SettingsController::copyServerUrl() const
{
    QGuiApplication::clipboard()->setText(serverUrl());
}

void SettingsController::setSyncError(const QString &error)
{
    if (error == m_syncError)
        return;
    m_syncError = error;
    emit syncErrorChanged();
}
