/*
 * Draws a player's current picture through the Qt Quick scene graph. setPlayer and the
 * frameChanged handler only keep hasPicture up to date and ask for a repaint; updatePaintNode then
 * fetches the frame from the player itself. The node tree is a black rectangle with at most one
 * picture child, which is absent while there is nothing to show. m_shownSerial remembers which
 * frame the texture holds, so a repaint with the same serial changes the rectangle alone.
 */
#include "media/vlc_video_view.h"

#include "media/vlc_player.h"

#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QSGSimpleTextureNode>
#include <memory>

namespace {

// The picture node owns exactly the texture it shows.
class PictureNode : public QSGSimpleTextureNode
{
public:
    PictureNode() { setFiltering(QSGTexture::Linear); }
    void show(QSGTexture *texture)
    {
        // The node takes the new texture before reset() deletes the old one, so it never points at
        // a freed texture.
        setTexture(texture);
        m_texture.reset(texture);
    }

private:
    std::unique_ptr<QSGTexture> m_texture;
};

} // namespace

VlcVideoView::VlcVideoView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void VlcVideoView::setPlayer(VlcPlayer *player)
{
    // A disposed player counts as none, so passing one clears the view.
    if (player && player->isDisposed())
        player = nullptr;
    if (m_player == player)
        return;
    disconnect(m_frameConnection);
    disconnect(m_disposedConnection);
    m_player = player;
    if (player) {
        m_frameConnection = connect(player, &VlcPlayer::frameChanged, this, &VlcVideoView::onFrameChanged);
        m_disposedConnection = connect(player, &VlcPlayer::disposed, this, [this] { setPlayer(nullptr); });
    }
    setHasPicture(player && player->currentFrame().isValid());
    update();
    emit playerChanged();
}

void VlcVideoView::onFrameChanged()
{
    setHasPicture(true);
    update();
}

void VlcVideoView::setHasPicture(bool hasPicture)
{
    if (m_hasPicture == hasPicture)
        return;
    m_hasPicture = hasPicture;
    emit hasPictureChanged();
}

QRectF VlcVideoView::containRect(const QSizeF &pictureSize, const QRectF &bounds)
{
    // The null rectangle tells updatePaintNode that there is nothing to draw.
    if (pictureSize.isEmpty() || bounds.isEmpty())
        return {};
    // A 1920x1080 picture in 800x600 bounds becomes 800x450, leaving 75 black above and below.
    const QSizeF fitted = pictureSize.scaled(bounds.size(), Qt::KeepAspectRatio);
    return QRectF(bounds.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

// Runs with the UI thread blocked, so reading the player here cannot race with its disposal.
QSGNode *VlcVideoView::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *background = static_cast<QSGSimpleRectNode *>(oldNode);
    if (!background)
        background = new QSGSimpleRectNode(boundingRect(), Qt::black);
    background->setRect(boundingRect());

    auto *picture = static_cast<PictureNode *>(background->firstChild());
    const VideoFrame frame = m_player ? m_player->currentFrame() : VideoFrame {};
    const QRectF target = frame.isValid() ? containRect(frame.displaySize, boundingRect()) : QRectF();
    if (target.isEmpty()) {
        if (picture) {
            background->removeChildNode(picture);
            delete picture;
            m_shownSerial = 0;
        }
        return background;
    }
    const bool added = !picture;
    if (added)
        picture = new PictureNode;
    // A new node has no texture yet, so it needs one whatever the serial says.
    if (added || frame.serial != m_shownSerial) {
        picture->show(window()->createTextureFromImage(frame.image));
        m_shownSerial = frame.serial;
    }
    picture->setRect(target);
    // Only a node with a texture may join the tree: renderers read it as soon as it is added.
    if (added)
        background->appendChildNode(picture);
    return background;
}
