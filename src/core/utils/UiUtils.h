#pragma once

#include <memory>

#include "core/localization/Language.h"
#include "engine/base/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

/// The screen's safe area, notch and ad banner in canvas units, and the direction of the UI's language.
class UiUtils {
 public:
  using TextureRef = std::shared_ptr<const engine::Texture>;

  static constexpr float DESIGN_WIDTH = 750;
  static constexpr float DESIGN_HEIGHT = 1334;

  static float ScreenAspect();
  /// Narrower than the design.
  static bool IsLongScreen() { return ScreenAspect() < DESIGN_WIDTH / DESIGN_HEIGHT; }
  static float BannerHeight();
  /// Screen pixels for each canvas unit.
  static float ExpandCanvasScale();
  /// From the bottom of the screen.
  static float GetSafeTop();
  /// What bottom-anchored content must keep clear of, a showing banner included.
  static float GetSafeBottom();
  static float GetNotchHeight();

  /// `Unknown` stands for the current language.
  static bool IsUiRtl(Language lang = Language::Unknown);
  /// Marks the text as right-to-left. It stays in logical order; the renderer shapes and orders it.
  static void FixArabic(engine::Handle<engine::Text> text, bool force = false);

  /// With its pivot at the bottom left.
  static engine::SpriteRef ConverTextureToSprite(TextureRef texture);
  /// A copy whose `Pixels` can be read.
  static TextureRef DuplicateTextureCanRead(const engine::Texture& source);
  /// Where `mainCamera` shows a point of the board, in the space of `parent`.
  static engine::Vec2 WorldPosToUIPos(engine::Vec3 worldPos, engine::Handle<engine::Camera> mainCamera,
                                      engine::ObjectRef parent);
};
