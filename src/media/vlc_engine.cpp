/*
 * Starts libVLC once and keeps a register in which a number belongs to one player at a time. A
 * VlcPlayer enters itself through adopt() when constructed and leaves through release() when
 * disposed. The register, the counters and the start-up result share one state without a lock, so
 * calls must stay on one thread.
 */
#include "media/vlc_engine.h"

#include "media/libvlc_log.h"
#include "media/media_log.h"
#include "media/vlc_player.h"

#include <QHash>
#include <QPointer>
#include <exception>
#include <vlc/vlc.h>

namespace {

constexpr int playerScreenBase = 200;
constexpr int matchScreenBase = 400;
constexpr int idsPerComponent = 20;

struct EngineState
{
    bool initialized = false;
    bool available = false;
    int playerScreenCounter = playerScreenBase;
    int matchScreenCounter = matchScreenBase;
    // Entries turn null when their player is destroyed; the register neither owns players nor
    // keeps them alive.
    QHash<int, QPointer<VlcPlayer>> players;
};

EngineState &state()
{
    static EngineState instance;
    return instance;
}

} // namespace

bool VlcEngine::initialize()
{
    EngineState &s = state();
    if (s.initialized)
        return s.available;
    // Set before the attempt, so a failed start is remembered and later calls return false without
    // trying again.
    s.initialized = true;
    libvlc_instance_t *probe = libvlc_new(0, nullptr);
    if (!probe) {
        qCWarning(lcMedia).noquote() << "[VlcEngine] libVLC could not start:" << libvlc_errmsg();
        return false;
    }
    LibVlcLog::attach(probe);
    // The probe is not kept: each VlcPlayer creates its own instance with its own options.
    libvlc_release(probe);
    s.available = true;
    qCDebug(lcMedia).noquote() << "[VlcEngine] libVLC" << version() << "ready";
    return true;
}

bool VlcEngine::isAvailable()
{
    return initialize();
}

QString VlcEngine::version()
{
    return QString::fromLatin1(libvlc_get_version());
}

const QStringList &VlcEngine::standardOptions()
{
    // VlcPlayer finds the agent by its exact "--http-user-agent=" prefix and applies it through
    // the API.
    static const QStringList options {
        QStringLiteral("--network-caching=5000"), QStringLiteral("--live-caching=3000"),
        QStringLiteral("--file-caching=3000"),    QStringLiteral("--sout-mux-caching=3000"),
        QStringLiteral("--no-ts-trust-pcr"),      QStringLiteral("--clock-jitter=0"),
        QStringLiteral("--clock-synchro=0"),      QStringLiteral("--http-user-agent=Mozilla/5.0"),
    };
    return options;
}

const QStringList &VlcEngine::shortOptions()
{
    static const QStringList options {
        QStringLiteral("--network-caching=5000"),
        QStringLiteral("--live-caching=3000"),
        QStringLiteral("--http-user-agent=Mozilla/5.0"),
    };
    return options;
}

int VlcEngine::nextPlayerScreenId()
{
    return state().playerScreenCounter++;
}

int VlcEngine::nextMatchScreenId()
{
    return state().matchScreenCounter++;
}

QList<int> VlcEngine::componentPlayerIds()
{
    QList<int> ids {livePlayerId};
    for (int base : {playerScreenBase, matchScreenBase}) {
        for (int i = 0; i < idsPerComponent; ++i)
            ids.append(base + i);
    }
    return ids;
}

VlcPlayer *VlcEngine::player(int id)
{
    return state().players.value(id);
}

void VlcEngine::adopt(VlcPlayer *player)
{
    // A copy of the pointer, because dispose() below erases the old entry through release().
    const QPointer<VlcPlayer> previous = state().players.value(player->id());
    if (previous && previous != player && !previous->isDisposed()) {
        qCDebug(lcMedia).noquote() << "[VlcEngine] Player" << player->id() << "was still alive; stopping it";
        previous->stop();
        previous->dispose();
    }
    state().players.insert(player->id(), player);
}

void VlcEngine::release(VlcPlayer *player)
{
    auto it = state().players.find(player->id());
    // An entry held by another living player is left alone.
    if (it != state().players.end() && (it.value() == player || it.value().isNull()))
        state().players.erase(it);
}

void stopLingeringVlcPlayers()
{
    for (int id : VlcEngine::componentPlayerIds()) {
        try {
            // Constructing the handle does the work: adopt() stops and disposes the holder. The
            // handle opens nothing, so its own stop() has no effect and its dispose() frees the
            // number again.
            VlcPlayer handle(id, {});
            handle.stop();
            handle.dispose();
        } catch (const std::exception &error) {
            qCDebug(lcMedia).noquote() << "[VlcEngine] Sweep of player" << id << "failed:" << error.what();
        }
    }
}
