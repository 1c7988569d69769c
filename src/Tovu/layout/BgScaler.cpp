#include "Tovu/layout/BgScaler.h"

#include "engine/render/Screen.h"

using engine::Screen;

namespace {

constexpr float BG_WIDTH = 1000;
constexpr float BG_HEIGHT = 1668;
/// Heights over widths between which the background covers the screen as it is.
constexpr float WIDEST = 1.334f;
constexpr float TALLEST = 2.224f;

}  // namespace

ENGINE_COMPONENT(BgScaler);

float BgScaler::GetBgScale() {
  const float tallness = Screen::Size().y / Screen::Size().x;
  if (tallness < WIDEST) return Screen::DESIGN_HEIGHT / tallness / BG_WIDTH;
  if (tallness > TALLEST) return Screen::DESIGN_WIDTH * tallness / BG_HEIGHT;
  return 1;
}
