#pragma once

#include "models/football_fixture.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

Q_DECLARE_METATYPE(FootballFixture)

// The texts every football view shows for a match: match cards, the home strip and the match
// screen's header read them from here so they always agree.
namespace FixtureText {

// Live and finished: "2  -  1" (an absent score counts as 0); upcoming: the local kick-off "21:05".
QString cardCentre(const FootballFixture &fixture);
// "2 – 1" when both scores are known, else "vs".
QString headerScore(const FootballFixture &fixture);
// Under the league name: live "67'" (or "AO VIVO" without minutes), finished "Encerrado", else empty.
QString statusLine(const FootballFixture &fixture);
// "live", "finished" or "upcoming".
QString kind(const FootballFixture &fixture);
// A broadcaster name the panel tags as a video channel rather than a TV channel.
bool isYouTubeName(const QString &broadcaster);

// Everything above plus names and pictures, keyed for QML: "leagueName", "leagueLogo", "country",
// "homeName", "homeLogo", "awayName", "awayLogo", "kind", "centre", "headerScore", "statusLine".
QVariantMap toMap(const FootballFixture &fixture);

} // namespace FixtureText
