#pragma once

#include "media/vlc_engine.h"
#include "media/vlc_player.h"
#include "media/vlc_video_view.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML names for the media engine's types, which live in the tuvora_media library.

struct VlcPlayerForeign
{
    Q_GADGET
    QML_FOREIGN(VlcPlayer)
    QML_NAMED_ELEMENT(VlcPlayer)
    QML_UNCREATABLE("Players are made with VlcEngine.createPlayer(id, options).")
};

struct VlcVideoViewForeign
{
    Q_GADGET
    QML_FOREIGN(VlcVideoView)
    QML_NAMED_ELEMENT(VlcVideoView)
};

// The engine's option lists, player numbers and player creation, for screens written in QML.
class VlcEngineQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(VlcEngine)
    QML_SINGLETON
    Q_PROPERTY(QStringList standardOptions READ standardOptions CONSTANT)
    Q_PROPERTY(QStringList shortOptions READ shortOptions CONSTANT)
    Q_PROPERTY(int livePlayerId READ livePlayerId CONSTANT)

public:
    using QObject::QObject;

    QStringList standardOptions() const { return VlcEngine::standardOptions(); }
    QStringList shortOptions() const { return VlcEngine::shortOptions(); }
    int livePlayerId() const { return VlcEngine::livePlayerId; }

    // The new player belongs to the caller's JavaScript (no parent): it is released with the last
    // reference to it, and dispose() releases libVLC at once.
    Q_INVOKABLE VlcPlayer *createPlayer(int id, const QStringList &options) const
    {
        return new VlcPlayer(id, options);
    }
    Q_INVOKABLE int nextPlayerScreenId() const { return VlcEngine::nextPlayerScreenId(); }
    Q_INVOKABLE int nextMatchScreenId() const { return VlcEngine::nextMatchScreenId(); }
};
