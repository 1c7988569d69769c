#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Tovu/style/SettingsAsset.h"

namespace Tovu {

/// Red, green and blue as six upper-case hex digits.
std::string ToHexRgb(engine::Color color);

/// A named colour.
struct ColorKeyValuePair {
  std::string Key;
  engine::Color Value;

  void Bind(engine::Fields& fields);
  /// As in "grey100 333333".
  std::string ToString() const;
};

/// The kit's palette. A look-up that misses gives a clear black.
class TovuColorScheme : public SettingsAsset<TovuColorScheme> {
 public:
  TovuColorScheme();

  std::vector<ColorKeyValuePair> ColorScheme;

  engine::Color GetColor(std::string_view key) const;
  engine::Color GetColor(int index) const;
  /// Of the first entry with this colour; -1 when there is none.
  int GetColorIndex(engine::Color color) const;
  std::vector<std::string> GetColorSchemeNames() const;

 private:
  void Bind(engine::Fields& fields) override;
};

}  // namespace Tovu
