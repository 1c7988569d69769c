/*
 * Builds the state that handlers share, settings first, because the database path and the seed are
 * read from them.
 */
#include "server/Context.h"

#include <ctime>
#include <utility>

namespace server {

Context::Context(Options options)
    : Settings(std::move(options)), Db(Settings.DataFolder / "server.db"), Secrets(Settings.Seed) {}

int64_t Context::Now() const { return Settings.Now ? Settings.Now() : std::time(nullptr); }

}  // namespace server
