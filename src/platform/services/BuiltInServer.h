#pragma once

namespace platform {

/// True, once, after the server inside the game had to replace a damaged database. It no longer knows any session.
bool TakeLossOfAccounts();

}  // namespace platform
