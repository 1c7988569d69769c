#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The file is no database, or a corrupt one. Trying again will not help.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A prepared statement with its arguments bound: a cursor over its rows.
class Statement {
 public:
  /// Moves to the next row; false when there is none.
  bool Next();
  int64_t Int(int column) const;
  /// Text or bytes; empty for NULL.
  std::string Text(int column) const;

 private:
  friend class Database;

  Statement(sqlite3* database, const char* sql);
  void Bind(int64_t value);
  void Bind(std::string_view value);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
  int _bound = 0;
};

/// An SQLite file. Values reach it only as bound arguments. Failures throw std::runtime_error.
class Database {
 public:
  /// Opens and checks the file, creating it readable by its owner only. Throws DamagedDatabase when it is unsound.
  explicit Database(const std::filesystem::path& file);

  /// Runs statements that take no arguments, such as a schema.
  void Script(const char* sql);

  template <class... Args>
  Statement Query(const char* sql, const Args&... args) {
    Statement statement(_database.get(), sql);
    (statement.Bind(args), ...);
    return statement;
  }

  /// Runs a statement that returns no rows, and tells how many rows it changed.
  template <class... Args>
  int Run(const char* sql, const Args&... args) {
    Query(sql, args...).Next();
    return Changes();
  }

  int64_t LastInsertedId() const;

 private:
  int Changes() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

/// Everything written during its life is undone unless Commit is reached.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database& _database;
  bool _isCommitted = false;
};

}  // namespace server
