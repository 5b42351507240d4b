#pragma once

namespace SQLite {
class Database;
}

namespace DatabaseSchema {

inline constexpr int version = 5;

// Brings a freshly opened database to the current schema: creates the tables of a new file, or runs
// every upgrade step from its stored version in order, in one transaction. Throws SQLite::Exception.
void prepare(SQLite::Database &db);

} // namespace DatabaseSchema
