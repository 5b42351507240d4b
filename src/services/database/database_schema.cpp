/*
 * Brings a database to the current schema version, using the number SQLite keeps in user_version.
 * A file at 0 gets all tables at once, an older one goes through the upgrade steps, and one at or
 * above the current version is left alone. A schema change therefore needs both the create
 * statement and an upgrade step, plus a higher version, or new and upgraded files will differ.
 */
#include "services/database/database_schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

namespace {

constexpr const char *createPlaylists = "CREATE TABLE playlists ("
                                        "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                        "name TEXT NOT NULL, "
                                        "server_url TEXT NOT NULL, "
                                        "username TEXT NOT NULL, "
                                        "password TEXT NOT NULL, "
                                        "last_sync TEXT)";

constexpr const char *createChannels
    = "CREATE TABLE channels ("
      "id INTEGER PRIMARY KEY AUTOINCREMENT, "
      "playlist_id INTEGER NOT NULL, "
      "stream_id TEXT NOT NULL, "
      "name TEXT NOT NULL, "
      "logo_url TEXT, "
      "group_title TEXT, "
      "stream_url TEXT NOT NULL, "
      "is_favorite INTEGER DEFAULT 0, "
      "content_type TEXT DEFAULT 'live', "
      "added_year INTEGER, "
      "FOREIGN KEY (playlist_id) REFERENCES playlists (id) ON DELETE CASCADE)";

// The statement also serves upgrade, so editing it changes what files older than version 3
// receive.
constexpr const char *createHiddenCategories
    = "CREATE TABLE hidden_categories ("
      "id INTEGER PRIMARY KEY AUTOINCREMENT, "
      "playlist_id INTEGER NOT NULL, "
      "group_title TEXT NOT NULL, "
      "content_type TEXT NOT NULL, "
      "FOREIGN KEY (playlist_id) REFERENCES playlists (id) ON DELETE CASCADE, "
      "UNIQUE(playlist_id, group_title, content_type))";

constexpr const char *createAppSettings = "CREATE TABLE app_settings ("
                                          "key TEXT PRIMARY KEY, "
                                          "value TEXT NOT NULL)";

void create(SQLite::Database &db)
{
    for (const char *statement : {createPlaylists, createChannels, createHiddenCategories, createAppSettings})
        db.exec(statement);
}

// The steps are separate ifs in ascending order, so an old file passes through each one it lacks:
// version 1 runs all four, version 3 only the last two.
void upgrade(SQLite::Database &db, int oldVersion)
{
    if (oldVersion < 2)
        db.exec("ALTER TABLE channels ADD COLUMN content_type TEXT DEFAULT 'live'");
    if (oldVersion < 3)
        db.exec(createHiddenCategories);
    if (oldVersion < 4)
        db.exec(createAppSettings);
    if (oldVersion < 5)
        db.exec("ALTER TABLE channels ADD COLUMN added_year INTEGER");
}

} // namespace

void DatabaseSchema::prepare(SQLite::Database &db)
{
    const int stored = db.execAndGet("PRAGMA user_version").getInt();
    // A newer file is used as it is: there is no downgrade.
    if (stored >= version)
        return;
    // Unless commit is reached, the destructor rolls back, so a failed step leaves the old tables
    // and the old version number together.
    SQLite::Transaction transaction(db);
    if (stored == 0)
        create(db);
    else
        upgrade(db, stored);
    db.exec("PRAGMA user_version = " + std::to_string(version));
    transaction.commit();
}
