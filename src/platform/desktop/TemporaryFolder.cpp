/*
 * Makes a uniquely named folder under the system's temporary folder and removes it with its
 * content on destruction.
 */
#include "platform/desktop/TemporaryFolder.h"

#include <cstdlib>

#include "platform/desktop/Descriptor.h"

namespace platform {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "zandorell-XXXXXX";
  // mkdtemp replaces the six X in place, so `name` then holds the real path.
  if (!mkdtemp(name.data())) ThrowSystemError("make the folder", name);
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform
