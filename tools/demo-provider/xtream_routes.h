#pragma once

#include <QHttpServer>

class Catalogue;

// The Xtream player API: "/player_api.php" with its login answer and list actions.
void addXtreamRoutes(QHttpServer &server, Catalogue &catalogue);
