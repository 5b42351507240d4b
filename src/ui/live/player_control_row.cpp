/*
 * Turns key presses into signals and keeps the open state and highlight of the row. handleKey()
 * sends a key to handleClosed() or handleOpen() depending on whether the row is open, and run()
 * maps the highlighted index to a request. The row acts on no player itself: whoever listens to
 * the signals does the work and reports back through setFullscreen() and setHasChannel().
 */
#include "ui/live/player_control_row.h"

#include "ui/key_map.h"

#include <algorithm>

namespace {

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

void PlayerControlRow::setFullscreen(bool fullscreen)
{
    if (fullscreen == m_fullscreen)
        return;
    m_fullscreen = fullscreen;
    // This signal also announces controlCount, which depends on the same flag.
    emit fullscreenChanged();
}

void PlayerControlRow::setHasChannel(bool hasChannel)
{
    if (hasChannel == m_hasChannel)
        return;
    m_hasChannel = hasChannel;
    emit hasChannelChanged();
}

bool PlayerControlRow::handleKey(int key, bool autoRepeat)
{
    return m_active ? handleOpen(key, autoRepeat) : handleClosed(key, autoRepeat);
}

void PlayerControlRow::close()
{
    setActive(false);
    setIndex(0);
}

void PlayerControlRow::collapse()
{
    setActive(false);
}

bool PlayerControlRow::handleClosed(int key, bool autoRepeat)
{
    if (m_fullscreen) {
        if (KeyMap::isBack(key)) {
            // A held Back key that has just closed the row arrives here as a repeat; ignoring it
            // keeps one long press from leaving full screen as well.
            if (autoRepeat)
                return false;
            emit fullscreenToggleRequested();
            return true;
        }
        if (!isArrow(key) && !KeyMap::isSelect(key))
            return false;
        if (m_hasChannel) {
            emit overlayPinRequested();
            open();
        }
        // The key counts as handled even without a channel, although the row then stays closed.
        return true;
    }
    if (KeyMap::isSelect(key)) {
        if (autoRepeat || !m_hasChannel)
            return false;
        open();
        return true;
    }
    if (key == Qt::Key_Down) {
        emit groupBarFocusRequested();
        return true;
    }
    return false;
}

bool PlayerControlRow::handleOpen(int key, bool autoRepeat)
{
    if (KeyMap::isBack(key) || KeyMap::isSelect(key)) {
        if (autoRepeat)
            return false;
        if (KeyMap::isBack(key))
            close();
        else
            run(m_index);
        return true;
    }
    switch (key) {
    case Qt::Key_Left:
        setIndex(std::max(0, m_index - 1));
        return true;
    case Qt::Key_Right:
        // With four controls in full screen, Right on index 3 stays at 3; the highlight does not
        // wrap round.
        setIndex(std::min(controlCount() - 1, m_index + 1));
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down do nothing in an open row but are still reported as handled.
        return true;
    default:
        return false;
    }
}

void PlayerControlRow::run(int control)
{
    switch (control) {
    case PlayPause:
        emit playPauseRequested();
        break;
    case Favorite:
        emit favoriteRequested();
        break;
    case Mute:
        emit muteRequested();
        break;
    case Fullscreen:
        if (m_fullscreen) {
            // Closing first puts the highlight back to 0 before the request goes out. Entering
            // full screen leaves the row open instead, and index 3 is still valid among four
            // controls.
            close();
            emit fullscreenToggleRequested();
        } else if (m_hasChannel) {
            emit fullscreenToggleRequested();
        }
        break;
    case Close:
        close();
        break;
    }
}

void PlayerControlRow::open()
{
    setIndex(0);
    setActive(true);
}

void PlayerControlRow::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
}

void PlayerControlRow::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
}
