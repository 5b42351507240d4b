#include "ui/football/pitch_image_provider.h"

#include <QPainter>

PitchImageProvider::PitchImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage PitchImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QStringList parts = id.split(QLatin1Char('x'));
    const QSizeF card(parts.value(0).toDouble(), parts.value(1).toDouble());
    // Sizes come from our own cards; anything else draws nothing rather than a huge picture.
    if (card.width() < 1 || card.height() < 1 || card.width() > 2000 || card.height() > 2000)
        return {};
    // The picture is drawn at the size the view asks for (logical size times the screen's pixel
    // ratio), so the lines stay sharp.
    const QSize pixels = requestedSize.width() > 0 && requestedSize.height() > 0
        ? requestedSize.boundedTo(QSize(4000, 4000))
        : card.toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / card.width(), pixels.height() / card.height());
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.06), 1));
    painter.setBrush(Qt::NoBrush);
    const qreal w = card.width();
    const qreal h = card.height();
    painter.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
    const qreal radius = 0.32 * h;
    painter.drawEllipse(QPointF(w / 2, h / 2), radius, radius);
    const qreal boxDepth = 0.10 * w;
    painter.drawRect(QRectF(-1, 0.25 * h, boxDepth + 1, 0.5 * h));
    painter.drawRect(QRectF(w - boxDepth, 0.25 * h, boxDepth + 1, 0.5 * h));
    painter.end();
    if (size)
        *size = image.size();
    return image;
}
