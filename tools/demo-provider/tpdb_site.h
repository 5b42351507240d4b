#pragma once

class QHttpServer;

// The key the fake accepts; the fake panel hands the same value out as the TPDB key.
inline constexpr char demoTpdbApiKey[] = "tuvora-demo-tpdb-key";

// The TPDB scene search, below /tpdb (the TPDB setting is <server>/tpdb): GET /tpdb/scenes?q=<title>
// with "Authorization: Bearer <demoTpdbApiKey>" (401 otherwise) answers {"data": [scene, scene]}
// built from the query, with poster and background images under /tpdb/images/. Every route answers
// through the fault mechanism (demo_routes.h); /__admin/tpdb/requests gives how many searches
// arrived.
void addTpdbRoutes(QHttpServer &server);
