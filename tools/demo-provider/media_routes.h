#pragma once

#include <QHttpServer>
#include <QString>

// Stream endpoints of the Xtream URL forms ("/live/USER/PASS/ID.ts", "/movie/...", "/series/...")
// and the logos the catalogue points at, served from the media generated at build time.
// liveSpeed paces live streams (1: real time).
void addMediaRoutes(QHttpServer &server, const QString &mediaDir, double liveSpeed);
