#pragma once

#include <QHttpServer>
#include <QString>

// Stream endpoints of the Xtream URL forms ("/live/USER/PASS/ID.ts", "/movie/...", "/series/...")
// and the logos the catalogue points at, served from the media generated at build time.
void addMediaRoutes(QHttpServer &server, const QString &mediaDir);
