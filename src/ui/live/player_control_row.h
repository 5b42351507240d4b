#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The keyboard control row of the live tab's player: closed until Enter opens it, then Left and
// Right move the highlight over its controls and Enter runs the highlighted one. The wide player
// box has five controls (play/pause, favourite, mute, full screen, close); the full-screen view
// four (the last one leaves full screen).
class PlayerControlRow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fullscreen READ fullscreen WRITE setFullscreen NOTIFY fullscreenChanged)
    Q_PROPERTY(bool hasChannel READ hasChannel WRITE setHasChannel NOTIFY hasChannelChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int controlCount READ controlCount NOTIFY fullscreenChanged)

public:
    enum Control { PlayPause, Favorite, Mute, Fullscreen, Close };
    Q_ENUM(Control)

    using QObject::QObject;

    bool fullscreen() const { return m_fullscreen; }
    void setFullscreen(bool fullscreen);
    bool hasChannel() const { return m_hasChannel; }
    void setHasChannel(bool hasChannel);
    bool active() const { return m_active; }
    int index() const { return m_index; }
    int controlCount() const { return m_fullscreen ? 4 : 5; }

    // A key press or auto-repeat while the player has the focus; false when the key is not handled.
    Q_INVOKABLE bool handleKey(int key, bool autoRepeat);
    // Closes the row and puts the highlight back on the first control.
    Q_INVOKABLE void close();
    // The player lost the focus: the row closes, the highlight stays where it was.
    Q_INVOKABLE void collapse();

signals:
    void fullscreenChanged();
    void hasChannelChanged();
    void activeChanged();
    void indexChanged();
    void playPauseRequested();
    void favoriteRequested();
    void muteRequested();
    void fullscreenToggleRequested();
    void groupBarFocusRequested();
    // The full-screen view shows its overlay without a hide timer while the row is open.
    void overlayPinRequested();

private:
    bool handleClosed(int key, bool autoRepeat);
    bool handleOpen(int key, bool autoRepeat);
    void run(int control);
    void open();
    void setActive(bool active);
    void setIndex(int index);

    bool m_fullscreen = false;
    bool m_hasChannel = false;
    bool m_active = false;
    int m_index = 0;
};
