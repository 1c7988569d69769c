/*
 * Holds the program's one device profile, which callers change in place.
 */
#include "platform/DeviceProfile.h"

namespace platform {

DeviceProfile& Device() {
  static DeviceProfile device;
  return device;
}

}  // namespace platform
