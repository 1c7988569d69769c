#pragma once

#include <string>

#include "Tovu/style/SettingsAsset.h"
#include "engine/audio/Sound.h"

namespace Tovu {

/// The kit's fonts and its click sound.
class TovuSettings : public SettingsAsset<TovuSettings> {
 public:
  std::string TovuBasePath = "Assets/Tovu/";
  std::string TovuNormalFontAsset;
  std::string TovuBoldFontAsset;
  engine::SoundRef TovuBaseButtonAudio;
  /// The table that names the kit's fonts for each language. Empty leaves every text on its template's font.
  std::string TableCollection;
  /// Keys in that table.
  std::string BoldEntry;
  std::string NormalEntry;
  std::string ArialEntry;

  /// Plays `TovuBaseButtonAudio`, if sounds are on.
  static void PlayButtonSound();

 private:
  void Bind(engine::Fields& fields) override;
};

}  // namespace Tovu
