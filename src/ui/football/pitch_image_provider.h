#pragma once

#include <QQuickImageProvider>

// "image://pitch/<width>x<height>": the lines of a football pitch for a match card of that logical
// size (centre line, centre circle, the two boxes), thin and faint so the card's texts stay
// readable. One picture per card size, shared by every card through the pixmap cache: a card then
// costs one item instead of one per line, which keeps rows of cards cheap to create and to draw.
class PitchImageProvider : public QQuickImageProvider
{
public:
    PitchImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
