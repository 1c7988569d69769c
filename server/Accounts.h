#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Context.h"

namespace server {

struct User {
  int64_t Id = 0;
  std::string Name;
  std::string Avatar;
};

/// One device's right to act for a user.
struct Session {
  int64_t Id = 0;
  int64_t UserId = 0;
};

/// The stored users with their sessions and logins. Tables that refer to `users` lose their rows with the user.
class Accounts {
 public:
  explicit Accounts(Context& context) : _context(context) {}

  void CreateTables();

  /// Adds an anonymous user with a made-up name.
  User Create();
  /// Throws a Refusal when there is no such user.
  User Get(int64_t userId);
  void Update(const User& user);
  void Delete(int64_t userId);

  /// Returns the new session's token.
  std::string OpenSession(int64_t userId);
  std::optional<Session> FindSession(const std::string& token);

  /// The user that a provider's `subject` signs in to.
  std::optional<int64_t> FindLogin(const std::string& provider, const std::string& subject);
  bool HasLogin(int64_t userId, const std::string& provider);
  void AddLogin(int64_t userId, const std::string& provider, const std::string& subject);

 private:
  Context& _context;
};

}  // namespace server
