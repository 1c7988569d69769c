#include "server/Database.h"

#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace server {
namespace {

/// The bonus command writes to the file of a running server.
constexpr int BUSY_TIMEOUT_MS = 5000;

void Check(sqlite3* database, int result) {
  if (result == SQLITE_OK) return;
  const std::string reason = fmt::format("database: {}", sqlite3_errmsg(database));
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedDatabase(reason);
  throw std::runtime_error(reason);
}

}  // namespace

Statement::Statement(sqlite3* database, const char* sql) : _statement(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  _statement.reset(statement);
}

void Statement::Bind(int64_t value) {
  Check(sqlite3_db_handle(_statement.get()), sqlite3_bind_int64(_statement.get(), ++_bound, value));
}

void Statement::Bind(std::string_view value) {
  // A null pointer would bind NULL, not the empty text.
  const char* bytes = value.empty() ? "" : value.data();
  Check(sqlite3_db_handle(_statement.get()),
        sqlite3_bind_text64(_statement.get(), ++_bound, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Statement::Next() {
  const int result = sqlite3_step(_statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(sqlite3_db_handle(_statement.get()), result);
  return result == SQLITE_ROW;
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(_statement.get(), column); }

std::string Statement::Text(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(_statement.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file) : _database(nullptr, sqlite3_close_v2) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // SQLite gives its journal files the mode of the database, so setting it here covers them too.
  if (const int created = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); created >= 0) {
    close(created);
  }
  sqlite3* database = nullptr;
  const int result = sqlite3_open(file.c_str(), &database);
  _database.reset(database);
  Check(database, result);
  sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
  Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
  // Opening reads only the first page. Damage further in would otherwise fail some requests for ever.
  Statement verdict = Query("PRAGMA quick_check(1)");
  if (!verdict.Next() || verdict.Text(0) != "ok") throw DamagedDatabase("database: the file is corrupt");
}

void Database::Script(const char* sql) {
  Check(_database.get(), sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

int64_t Database::LastInsertedId() const { return sqlite3_last_insert_rowid(_database.get()); }

int Database::Changes() const { return sqlite3_changes(_database.get()); }

Transaction::Transaction(Database& database) : _database(database) { _database.Script("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (_isCommitted) return;
  try {
    _database.Script("ROLLBACK");
  } catch (const std::runtime_error&) {
    // After a full disk or an I/O error SQLite has rolled back by itself.
  }
}

void Transaction::Commit() {
  _database.Script("COMMIT");
  _isCommitted = true;
}

}  // namespace server
