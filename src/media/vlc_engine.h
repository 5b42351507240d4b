#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class VlcPlayer;

// Process-wide side of the media engine: start-up, the libVLC option lists, the player numbers and
// the register of the players that exist, keyed by their number. Used from the UI thread only.
class VlcEngine
{
public:
    // Loads libVLC once for the process (a probe instance warms the plugin cache). False when libVLC
    // cannot start; players then stay silent and never report playing.
    static bool initialize();
    static bool isAvailable();
    static QString version();

    // Options for the full-screen player and the live tab.
    static const QStringList &standardOptions();
    // Options for the match screen.
    static const QStringList &shortOptions();

    // The live tab always plays on this number.
    static constexpr int livePlayerId = 100;
    // Rising numbers for the full-screen player (200...) and the match screen (400...); never reset.
    static int nextPlayerScreenId();
    static int nextMatchScreenId();
    // Every number a player component may use: 100, 200-219, 400-419.
    static QList<int> componentPlayerIds();

    // The player that currently holds a number, or null.
    static VlcPlayer *player(int id);

private:
    friend class VlcPlayer;
    // A new player takes its number over; a player still holding it is stopped and disposed first.
    static void adopt(VlcPlayer *player);
    static void release(VlcPlayer *player);
};

// Stops and disposes of any player left holding one of the component numbers, one number at a time;
// a failure for one number does not stop the sweep.
void stopLingeringVlcPlayers();
