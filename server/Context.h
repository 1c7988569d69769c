#pragma once

#include <cstdint>

#include "server/Database.h"
#include "server/Options.h"
#include "server/Tokens.h"

namespace server {

/// What every handler works with. One request at a time uses it, inside a transaction.
struct Context {
  explicit Context(Options options);

  /// Unix time in seconds.
  int64_t Now() const;

  const Options Settings;
  Database Db;
  Tokens Secrets;
};

}  // namespace server
