#pragma once

#include "models/football_fixture.h"
#include "providers/channel_list_model.h"
#include "ui/player_controls.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class PlaylistProvider;

// The match screen's state: the catalogue channels that carry the match (found on a worker, the
// catalogue may be large), its external links, one player at a time on the short option list with
// a new number for every channel, the keyboard control bar, volume, overlay and full screen.
// Everything it holds is released when it goes.
class MatchScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant fixture READ fixture WRITE setFixture NOTIFY fixtureChanged)
    // FixtureText::toMap of the fixture.
    Q_PROPERTY(QVariantMap match READ match NOTIFY fixtureChanged)
    // The fixture's broadcaster names as the panel wrote them: [{"name", "youtube"}].
    Q_PROPERTY(QVariantList broadcasterChips READ broadcasterChips NOTIFY fixtureChanged)
    // True until the channels are known.
    Q_PROPERTY(bool matching READ matching NOTIFY channelsChanged)
    Q_PROPERTY(ChannelListModel *channels READ channels CONSTANT)
    // [{"name", "url"}]: the links shown, fallback-only ones only when no channel matched.
    Q_PROPERTY(QVariantList externals READ externals NOTIFY channelsChanged)
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY activeIndexChanged)
    Q_PROPERTY(QVariantMap activeChannel READ activeChannel NOTIFY activeIndexChanged)
    // The player of the active channel with its volume, mute and overlay.
    Q_PROPERTY(PlayerControls *playback READ playback CONSTANT)
    Q_PROPERTY(bool fullscreen READ fullscreen NOTIFY fullscreenChanged)
    Q_PROPERTY(bool controlsOpen READ controlsOpen NOTIFY controlsChanged)
    Q_PROPERTY(int selectedControl READ selectedControl NOTIFY controlsChanged)

public:
    enum Control { PlayPause, Volume, Fullscreen, Back };
    Q_ENUM(Control)

    explicit MatchScreenState(QObject *parent = nullptr);
    ~MatchScreenState() override;

    QVariant fixture() const { return m_fixtureValue; }
    void setFixture(const QVariant &fixture);
    QVariantMap match() const;
    QVariantList broadcasterChips() const;
    bool matching() const { return m_matching; }
    ChannelListModel *channels() { return &m_channels; }
    QVariantList externals() const;
    int activeIndex() const { return m_activeIndex; }
    QVariantMap activeChannel() const { return m_channels.get(m_activeIndex); }
    PlayerControls *playback() { return &m_playback; }
    bool fullscreen() const { return m_fullscreen; }
    bool controlsOpen() const { return m_controlsOpen; }
    int selectedControl() const { return m_selectedControl; }

    // The screen's first frame: find the channels, then play the first one.
    Q_INVOKABLE void start();
    Q_INVOKABLE void switchChannel(int index);
    Q_INVOKABLE void toggleFullscreen();
    Q_INVOKABLE void activateControl(int control);
    // A key press or auto-repeat; true when the screen used it.
    Q_INVOKABLE bool handleKey(int key, bool autoRepeat);
    // Opens a web link in the browser; only http(s) addresses with a host are opened.
    Q_INVOKABLE static bool openExternal(const QString &url);

signals:
    void fixtureChanged();
    void channelsChanged();
    void activeIndexChanged();
    void fullscreenChanged();
    void controlsChanged();
    // Escape, the back control or "Voltar": the page should close.
    void leaveRequested();

private:
    QCoro::Task<> findChannels();
    void openActiveChannel();
    void releasePlayer();
    void closeControls();

    PlaylistProvider &m_provider;
    QVariant m_fixtureValue;
    FootballFixture m_fixture;
    bool m_matching = true;
    ChannelListModel m_channels;
    int m_activeIndex = 0;
    PlayerControls m_playback;
    // A switch opens the new channel on the next turn of the event loop, after the frame that
    // shows the old player gone.
    QTimer m_openTimer;
    bool m_fullscreen = false;
    bool m_controlsOpen = false;
    int m_selectedControl = 0;
};
