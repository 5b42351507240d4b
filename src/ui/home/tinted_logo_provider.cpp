/*
 * Serves a logo filled with one colour: the id is split at its first slash into colour and
 * resource path, then the picture is loaded, scaled if a size is asked for, and painted over.
 */
#include "ui/home/tinted_logo_provider.h"

#include <QPainter>

TintedLogoProvider::TintedLogoProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage TintedLogoProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QColor tint = QColor::fromString(id.left(std::max<qsizetype>(slash, 0)));
    if (slash < 0 || !tint.isValid())
        return {};
    // Only the program's own resources: the path is read under ":/Tuvora/", never from the disk.
    QImage logo(QStringLiteral(":/Tuvora/") + id.mid(slash + 1));
    if (logo.isNull())
        return {};
    logo = logo.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (requestedSize.isValid())
        logo = logo.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&logo);
    // SourceIn multiplies the fill by the alpha already in the picture, so transparent pixels stay
    // transparent; the conversion above ensures there is an alpha channel.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(logo.rect(), tint);
    painter.end();
    if (size)
        *size = logo.size();
    return logo;
}
