#pragma once

#include "models/channel.h"
#include "models/xtream_series_info.h"
#include "ui/player_controls.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <optional>

class PlaylistProvider;

// The full-window player's state: the entry playing and how it was reached (a variant of a film, an
// episode of a series), one new player per medium, the seek bar's drag, full screen, the
// next-episode rules and, for live entries, the stall watchdog with its reconnect attempts. The
// player, play/pause, volume and the controls' auto-hide are the shared PlayerControls (`controls`).
// The QML screen sets the arguments, calls start() and draws the rest.
//
// Map forms: `channel` and every element of `variants` are catalogue entries as the list models give
// them (Channel::toMap); `seriesInfo` is XtreamSeriesInfo::toMap.
class PlayerScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Arguments, fixed once start() ran.
    Q_PROPERTY(QVariantMap channel WRITE setChannel READ channelMap NOTIFY argumentsChanged)
    Q_PROPERTY(QVariantList variants WRITE setVariants READ variantMaps NOTIFY argumentsChanged)
    Q_PROPERTY(int variantIndex MEMBER m_variantIndexArgument NOTIFY argumentsChanged)
    Q_PROPERTY(QVariantMap seriesInfo WRITE setSeriesInfo READ seriesInfoMap NOTIFY argumentsChanged)
    Q_PROPERTY(int seasonNumber MEMBER m_seasonArgument NOTIFY argumentsChanged)
    Q_PROPERTY(int episodeIndex MEMBER m_episodeArgument NOTIFY argumentsChanged)
    Q_PROPERTY(PlaylistProvider *provider MEMBER m_provider NOTIFY argumentsChanged)
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY argumentsChanged)

    Q_PROPERTY(QVariantMap currentChannel READ currentChannelMap NOTIFY currentChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentChanged)
    Q_PROPERTY(bool isLive READ isLive NOTIFY currentChanged)
    Q_PROPERTY(bool isSeries READ isSeries NOTIFY currentChanged)
    Q_PROPERTY(int currentVariantIndex READ currentVariantIndex NOTIFY currentChanged)
    Q_PROPERTY(QStringList variantLabels READ variantLabels NOTIFY argumentsChanged)
    Q_PROPERTY(bool showVariantChips READ showVariantChips NOTIFY currentChanged)
    Q_PROPERTY(bool hasSeriesInfo READ hasSeriesInfo NOTIFY argumentsChanged)
    Q_PROPERTY(int seriesSeasonNumber READ seriesSeasonNumber NOTIFY currentChanged)
    Q_PROPERTY(int seriesEpisodeIndex READ seriesEpisodeIndex NOTIFY currentChanged)
    Q_PROPERTY(QString episodeLabel READ episodeLabel NOTIFY currentChanged)
    Q_PROPERTY(bool hasNextEpisode READ hasNextEpisode NOTIFY currentChanged)

    Q_PROPERTY(PlayerControls *controls READ controls CONSTANT)
    Q_PROPERTY(bool hasStarted READ hasStarted NOTIFY playbackChanged)
    Q_PROPERTY(bool userPaused READ userPaused NOTIFY playbackChanged)
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY positionChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY positionChanged)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY positionChanged)

    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY reconnectChanged)
    Q_PROPERTY(int reconnectAttempts READ reconnectAttempts NOTIFY reconnectChanged)
    Q_PROPERTY(QString reconnectText READ reconnectText NOTIFY reconnectChanged)
    Q_PROPERTY(bool showGiveUp READ showGiveUp NOTIFY reconnectChanged)

    Q_PROPERTY(bool isFullscreen READ isFullscreen NOTIFY isFullscreenChanged)

public:
    static constexpr int maxReconnectAttempts = 5;

    explicit PlayerScreenController(QObject *parent = nullptr);
    ~PlayerScreenController() override;

    void setChannel(const QVariantMap &channel);
    QVariantMap channelMap() const { return m_channel.toMap(); }
    void setVariants(const QVariantList &variants);
    QVariantList variantMaps() const;
    void setSeriesInfo(const QVariantMap &seriesInfo);
    QVariantMap seriesInfoMap() const;
    QWindow *window() const;
    void setWindow(QWindow *window);

    const Channel &current() const { return m_current; }
    QVariantMap currentChannelMap() const { return m_current.toMap(); }
    QString currentName() const { return m_current.name; }
    bool isLive() const;
    bool isSeries() const;
    int currentVariantIndex() const { return m_currentVariantIndex; }
    QStringList variantLabels() const { return m_variantLabels; }
    bool showVariantChips() const;
    bool hasSeriesInfo() const { return m_seriesInfo.has_value(); }
    int seriesSeasonNumber() const { return m_season; }
    int seriesEpisodeIndex() const { return m_episodeIndex; }
    QString episodeLabel() const;
    bool hasNextEpisode() const;

    PlayerControls *controls() { return &m_controls; }
    const PlayerControls *controls() const { return &m_controls; }
    bool hasStarted() const { return m_hasStarted; }
    bool userPaused() const { return m_userPaused; }
    qint64 position() const { return m_position; }
    qint64 duration() const { return m_duration; }
    QString timeText() const;
    bool isDragging() const { return m_isDragging; }

    bool reconnecting() const { return m_reconnecting; }
    int reconnectAttempts() const { return m_reconnectAttempts; }
    QString reconnectText() const;
    bool showGiveUp() const;

    bool isFullscreen() const { return m_fullscreen; }

    // "05:07" under an hour, "1:05:07" from one hour on.
    Q_INVOKABLE static QString formatDuration(qint64 milliseconds);

    // Loads the first entry and shows the controls with their hide timer.
    Q_INVOKABLE void start();
    // Tells the catalogue state what is watched: the first entry, once (the screen's first frame).
    Q_INVOKABLE void reportNowWatching();
    // Releases everything: timers, player, full screen, the watched entry. Safe to call twice; the
    // destructor calls it too, so the screen is released however it goes.
    Q_INVOKABLE void close();

    Q_INVOKABLE void switchVariant(int index);
    Q_INVOKABLE void selectEpisode(int season, int index);
    Q_INVOKABLE void playNextEpisode();

    // The play/pause button: remembers that the user paused, so a paused live channel never
    // reconnects.
    Q_INVOKABLE void togglePlayPause();
    // "Tentar novamente": a fresh round of reconnect attempts.
    Q_INVOKABLE void retry();

    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void dragTo(qreal positionMs);
    Q_INVOKABLE void endDrag(qreal positionMs);
    // Seeks relative to the shown position, within the medium (movies and episodes only).
    Q_INVOKABLE void seekBy(qint64 deltaMs);

    Q_INVOKABLE void toggleFullscreen();

signals:
    void argumentsChanged();
    void currentChanged();
    void playbackChanged();
    void positionChanged();
    void reconnectChanged();
    void isFullscreenChanged();

private:
    QList<Channel> variantList() const;
    QList<XtreamEpisode> currentSeasonEpisodes() const;
    QList<int> seasonNumbers() const;
    void loadMedia(const Channel &entry);
    void createPlayer();
    void releasePlayer();
    void onPlayback(bool playing);
    void onPosition(qint64 positionMs, qint64 durationMs);
    void onStall();
    void scheduleReconnect();
    void reopen();
    void setReconnecting(bool reconnecting);
    void setFullscreen(bool fullscreen);
    void onWindowVisibility();

    Channel m_channel;
    QList<Channel> m_variants;
    int m_variantIndexArgument = 0;
    std::optional<XtreamSeriesInfo> m_seriesInfo;
    int m_seasonArgument = 1;
    int m_episodeArgument = 0;
    QPointer<PlaylistProvider> m_provider;
    QPointer<QWindow> m_window;
    QMetaObject::Connection m_windowConnection;
    QStringList m_variantLabels;

    Channel m_current;
    int m_currentVariantIndex = 0;
    int m_season = 1;
    int m_episodeIndex = 0;

    PlayerControls m_controls;
    bool m_hasStarted = false;
    bool m_userPaused = false;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    bool m_isDragging = false;

    bool m_reconnecting = false;
    int m_reconnectAttempts = 0;
    // Live only: the start-up watchdog, re-armed after each reopen to end an attempt that did not
    // bring playback back.
    QTimer m_stallTimer;
    QTimer m_reconnectTimer;

    bool m_fullscreen = false;
    bool m_started = false;
    bool m_reportedWatching = false;
    bool m_disposed = false;
};
