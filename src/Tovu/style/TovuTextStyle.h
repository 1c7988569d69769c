#pragma once

#include <string>
#include <vector>

#include "Tovu/style/SettingsAsset.h"

namespace Tovu {

/// A named text style.
struct TovuTextConfig {
  std::string Key;
  int FontSize = 0;
  bool Bold = false;
  engine::Color Color{0, 0, 0, 0};

  void Bind(engine::Fields& fields);
  /// As in "t_popup_title (48 B 333333)".
  std::string ToString() const;
};

/// The kit's text styles.
class TovuTextStyle : public SettingsAsset<TovuTextStyle> {
 public:
  TovuTextStyle();

  std::vector<TovuTextConfig> TextConfigs;

  /// An empty record for an index outside the list.
  TovuTextConfig GetTovuTextConfig(int index) const;
  std::vector<std::string> GetTextConfigNames() const;

 private:
  void Bind(engine::Fields& fields) override;
};

}  // namespace Tovu
