#pragma once

class QHttpServer;

// The key the fake accepts; the fake panel hands the same value out as the TMDB key.
inline constexpr char demoTmdbApiKey[] = "demo-tmdb-key";

// TMDB (API version 3) for the demo catalogue's titles, below /tmdb/3 (the API setting is
// <server>/tmdb/3), with its images below /tmdb-images (the image setting): /tmdb-images/t/p/<size>/
// <name>.png gives a solid picture named after the file.
//
// Every request needs "api_key=<demoTmdbApiKey>" (401 otherwise). Answers:
// - /trending/movie/week, /trending/tv/week, /discover/movie, /discover/tv: famous catalogue titles
//   (the discover lists: the children's ones);
// - /search/movie?query=Q&year=Y and /search/tv?query=Q&first_air_date_year=Y: the famous titles
//   whose name contains Q; any other query (the generated catalogue titles) is answered by a rule
//   on the query, so that most titles are found, some only through the original title, some one or
//   two years off, some four years off and some not at all;
// - /movie/<id>, /tv/<id> (with credits) and /tv/<id>/season/<n> for ids handed out by these
//   answers; 404 for any other.
// Every route answers through the fault mechanism (demo_routes.h); /__admin/tmdb/requests gives how
// many API requests arrived.
void addTmdbRoutes(QHttpServer &server);
