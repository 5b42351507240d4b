#pragma once

class QHttpServer;

// The key the fake accepts; the fake panel hands the same value out as the TPDB key.
inline constexpr char demoTpdbApiKey[] = "tuvora-demo-tpdb-key";

// The TPDB scene search: GET /scenes?q=<title> with "Authorization: Bearer <demoTpdbApiKey>" (401
// otherwise) answers {"data": [scene, ...]} built from the query, with poster and background
// images served under /tpdb/images/. Queries containing one of these words answer otherwise, for
// tests: "falha" HTTP 500, "lento" after two seconds, "quebrado" malformed JSON, "unico" "data" as a
// single object, "nada" an empty list, "texto" "data" as a string, "tipo" a title that is a number.
// /_stats/tpdb gives how many searches arrived.
void addTpdbRoutes(QHttpServer &server);
