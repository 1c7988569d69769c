/*
 * Sends vibrations to the platform service after checking the player's setting at each call, so a
 * change takes effect at once. Startup initialises that service first.
 */
#include "core/device/VibrationManager.h"

#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "platform/DeviceProfile.h"
#include "platform/services/Haptics.h"

void VibrationManager::Startup() {
  platform::Vibrator().Init();
  _status = ManagerStatus::Started;
}

void VibrationManager::PlayTiny() {
  if (platform::Device().IsPhone) Vibrate(TINY_MILLISECONDS);
}

void VibrationManager::Vibrate(int64_t milliseconds, int amplitude) {
  if (Managers::UserData->IsVibrate()) platform::Vibrator().Vibrate(milliseconds, amplitude);
}
