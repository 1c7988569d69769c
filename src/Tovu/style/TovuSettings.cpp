/*
 * Connects the kit's settings to their stored field names and plays the shared click sound.
 */
#include "Tovu/style/TovuSettings.h"

#include "core/Managers.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Fields.h"

namespace Tovu {

ENGINE_COMPONENT(TovuSettings);

void TovuSettings::Bind(engine::Fields& fields) {
  fields("TovuBasePath", TovuBasePath);
  fields("TovuNormalFontAsset", TovuNormalFontAsset);
  fields("TovuBoldFontAsset", TovuBoldFontAsset);
  fields("TovuBaseButtonAudio", TovuBaseButtonAudio);
  fields("TableCollection", TableCollection);
  fields("BoldEntry", BoldEntry);
  fields("NormalEntry", NormalEntry);
  fields("ArialEntry", ArialEntry);
}

// Static, so callers need no settings object: the sound is read from the default instance at each
// call.
void TovuSettings::PlayButtonSound() { Managers::Audio->PlayOneShot(Default()->TovuBaseButtonAudio); }

}  // namespace Tovu
