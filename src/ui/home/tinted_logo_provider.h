#pragma once

#include <QQuickImageProvider>

// "image://tinted/<colour>/<logo path>": a logo shipped with the program (a path under the
// program's own resources, as the streaming services' table names it) painted in one colour, its
// shape kept by its transparency — a logo meant to be read dark on the white cards.
class TintedLogoProvider : public QQuickImageProvider
{
public:
    TintedLogoProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
