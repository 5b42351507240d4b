#pragma once

#include <QPointer>
#include <QQuickItem>

class VlcPlayer;

// Shows a player's current picture scaled to fit inside the item with its true shape kept, centred on
// black, with plain linear filtering and no controls. It lets go of its player when the player is
// disposed and never reads a disposed one.
class VlcVideoView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(VlcPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    // True while a picture is shown.
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY hasPictureChanged)

public:
    explicit VlcVideoView(QQuickItem *parent = nullptr);

    VlcPlayer *player() const { return m_player; }
    void setPlayer(VlcPlayer *player);
    bool hasPicture() const { return m_hasPicture; }

    // Where a picture of pictureSize goes inside bounds: as large as fits, centred.
    static QRectF containRect(const QSizeF &pictureSize, const QRectF &bounds);

signals:
    void playerChanged();
    void hasPictureChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    void onFrameChanged();
    void setHasPicture(bool hasPicture);

    QPointer<VlcPlayer> m_player;
    QMetaObject::Connection m_frameConnection;
    QMetaObject::Connection m_disposedConnection;
    bool m_hasPicture = false;
    quint64 m_shownSerial = 0; // render side
};
