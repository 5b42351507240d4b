#pragma once

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/coro_test.h"
#include "support/offline_config.h"
#include "ui/app_state.h"

#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace Bench {

// A screen benchmark's catalogue: written by store into a database of its own, then restored into
// the application's one catalogue state the way a signed-in start restores it.
class RestoredSession
{
public:
    explicit RestoredSession(const std::function<void()> &store)
    {
        DatabaseService::setDatabaseFolder(m_folder.path());
        AppConfig::setCurrent(offlineConfig());
        store();
        m_provider.emplace();
        AppState::setPlaylistProvider(&*m_provider);
        awaitResult(m_provider->tryRestoreSession());
    }
    PlaylistProvider &provider() { return *m_provider; }

private:
    QTemporaryDir m_folder;
    std::optional<PlaylistProvider> m_provider;
};

} // namespace Bench
