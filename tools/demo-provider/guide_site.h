#pragma once

class QHttpServer;

// The TV guide site: channel pages under /programacao/canal/<ID> and logos under /logos/<id>.png.
//
// Pages of ids that end in a digit ("SP2", "121") list time slots only, one per hour from 00:00,
// in Latin-1 without a declared charset; the others mark the programme on air. Faults for tests:
// the same pages under /falha/500/... answer HTTP 500, under /falha/lento/... answer after two
// seconds, under /falha/vazio/... carry neither marker nor slots. /_stats/guide/<ID> gives how many
// page requests the id has had.
void addGuideSiteRoutes(QHttpServer &server);
