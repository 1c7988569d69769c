/*
 * Keeps users, their sessions and their logins in three tables. Sessions and logins refer to a
 * user, so Create comes before OpenSession and AddLogin. A session is stored under the hash of its
 * token, so the token itself can be had only from the call that opens the session. No method here
 * begins or commits a transaction; that is left to the caller.
 */
#include "server/Accounts.h"

#include <fmt/format.h>

#include "server/Response.h"

namespace server {

void Accounts::CreateTables() {
  // AUTOINCREMENT keeps the id of a deleted user from being given out again. The primary key of
  // logins lets a provider's subject sign in to one user, while a user may have several logins.
  _context.Db.Script(R"(
    CREATE TABLE IF NOT EXISTS users (
      id INTEGER PRIMARY KEY AUTOINCREMENT,
      name TEXT NOT NULL DEFAULT '',
      avatar TEXT NOT NULL DEFAULT '',
      created_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (
      id INTEGER PRIMARY KEY AUTOINCREMENT,
      token_hash TEXT NOT NULL UNIQUE,
      user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS logins (
      provider TEXT NOT NULL,
      subject TEXT NOT NULL,
      user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
      PRIMARY KEY (provider, subject));
  )");
}

User Accounts::Create() {
  _context.Db.Run("INSERT INTO users (created_at) VALUES (?)", _context.Now());
  const int64_t id = _context.Db.LastInsertedId();
  User user{id, fmt::format("Player{:04}", id), ""};
  // The name needs the id, which exists only after the insert: id 7 becomes "Player0007", and
  // 12345 becomes "Player12345".
  Update(user);
  return user;
}

User Accounts::Get(int64_t userId) {
  Statement row = _context.Db.Query("SELECT name, avatar FROM users WHERE id = ?", userId);
  if (!row.Next()) throw Refusal(Status::NotFound, "no such user");
  return {userId, row.Text(0), row.Text(1)};
}

void Accounts::Update(const User& user) {
  // An unknown id matches no row, and nothing here reports that.
  _context.Db.Run("UPDATE users SET name = ?, avatar = ? WHERE id = ?", user.Name, user.Avatar, user.Id);
}

void Accounts::Delete(int64_t userId) { _context.Db.Run("DELETE FROM users WHERE id = ?", userId); }

std::string Accounts::OpenSession(int64_t userId) {
  std::string token;
  // Only a seeded generator that was restarted ever repeats itself.
  do {
    // The hash column is unique, so a repeated token would make the insert below fail.
    token = fmt::format("{}_{}", userId, _context.Secrets.Create());
  } while (FindSession(token));
  _context.Db.Run("INSERT INTO sessions (token_hash, user_id) VALUES (?, ?)", Tokens::Hash(token), userId);
  return token;
}

std::optional<Session> Accounts::FindSession(const std::string& token) {
  Statement row = _context.Db.Query("SELECT id, user_id FROM sessions WHERE token_hash = ?", Tokens::Hash(token));
  if (!row.Next()) return std::nullopt;
  return Session{row.Int(0), row.Int(1)};
}

std::optional<int64_t> Accounts::FindLogin(const std::string& provider, const std::string& subject) {
  Statement row = _context.Db.Query("SELECT user_id FROM logins WHERE provider = ? AND subject = ?", provider, subject);
  if (!row.Next()) return std::nullopt;
  return row.Int(0);
}

bool Accounts::HasLogin(int64_t userId, const std::string& provider) {
  return _context.Db.Query("SELECT 1 FROM logins WHERE user_id = ? AND provider = ?", userId, provider).Next();
}

void Accounts::AddLogin(int64_t userId, const std::string& provider, const std::string& subject) {
  _context.Db.Run("INSERT INTO logins (provider, subject, user_id) VALUES (?, ?, ?)", provider, subject, userId);
}

}  // namespace server
