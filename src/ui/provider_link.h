#pragma once

#include "providers/playlist_provider.h"

#include <QPointer>

// Points `current` at provider and has receiver follow the new provider's changed() with onChanged
// instead of the old one's (every other connection from the old provider to receiver goes too).
// False when provider already was the current one.
template<typename Receiver>
bool followProvider(QPointer<PlaylistProvider> &current, PlaylistProvider *provider, Receiver *receiver,
                    void (Receiver::*onChanged)())
{
    if (provider == current)
        return false;
    if (current)
        QObject::disconnect(current, nullptr, receiver, nullptr);
    current = provider;
    if (current)
        QObject::connect(current, &PlaylistProvider::changed, receiver, onChanged);
    return true;
}
