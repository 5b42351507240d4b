#pragma once

class QHttpServer;

// The TV guide site, below /guia: channel pages under /guia/programacao/canal/<ID> and logos under
// /guia/assets/logos/<id>.png (the guide site setting is <server>/guia, the logo setting
// <server>/guia/assets).
//
// Pages of ids that end in a digit ("SP2", "121") list time slots only, one per hour from 00:00,
// in Latin-1 without a declared charset; the others mark the programme on air. Every route answers
// through the fault mechanism (demo_routes.h). /__admin/guide/requests/<ID> gives how many page
// requests the id has had.
void addGuideSiteRoutes(QHttpServer &server);
