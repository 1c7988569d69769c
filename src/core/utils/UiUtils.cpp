/*
 * Converts screen measures from pixels to canvas units by dividing by the canvas scale, and holds
 * helpers for text direction, textures and positions. The vertical measures count up from the
 * bottom of the screen. The ad and localization managers may be absent; the answers are then no
 * banner and left-to-right.
 */
#include "core/utils/UiUtils.h"

#include "ads/AdManager.h"
#include "core/Managers.h"
#include "core/localization/LocalizationManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// Both heights are in canvas units, since `GetSafeBottom` adds them after dividing by the scale.
constexpr float LONG_SCREEN_BANNER_HEIGHT = 128;
constexpr float BANNER_HEIGHT = 158;

bool IsBannerInTheWay() {
  return Managers::Ads && Managers::Ads->IsBannerShowing() && !Managers::Ads->IsRemoveAdsPurchased();
}

}  // namespace

float UiUtils::ScreenAspect() { return Screen::Size().x / Screen::Size().y; }

float UiUtils::BannerHeight() { return IsLongScreen() ? LONG_SCREEN_BANNER_HEIGHT : BANNER_HEIGHT; }

float UiUtils::ExpandCanvasScale() { return Screen::Scale(); }

float UiUtils::GetSafeTop() { return Screen::SafeArea().Max().y / ExpandCanvasScale(); }

float UiUtils::GetSafeBottom() {
  return Screen::SafeArea().Y / ExpandCanvasScale() + (IsBannerInTheWay() ? BannerHeight() : 0);
}

// With a screen 2400 pixels high, a safe area ending at 2280 and a scale of 1.5, this gives 120 /
// 1.5 = 80.
float UiUtils::GetNotchHeight() { return (Screen::Size().y - Screen::SafeArea().Max().y) / ExpandCanvasScale(); }

bool UiUtils::IsUiRtl(Language lang) {
  if (!Managers::Localization) return false;
  if (lang == Language::Unknown) lang = Managers::Localization->CurrentLanguage();
  return lang == Language::Arabic || lang == Language::Hebrew || lang == Language::Persian || lang == Language::Urdu;
}

void UiUtils::FixArabic(Handle<Text> text, bool /*force*/) { text->RightToLeft = true; }

SpriteRef UiUtils::ConverTextureToSprite(TextureRef texture) { return Sprite::FromTexture(std::move(texture), {0, 0}); }

TextureRef UiUtils::DuplicateTextureCanRead(const Texture& source) { return Texture::FromBitmap(source.ReadPixels()); }

Vec2 UiUtils::WorldPosToUIPos(Vec3 worldPos, Handle<Camera> mainCamera, ObjectRef parent) {
  // Goes by way of screen pixels: the camera projects the point, then the canvas maps it into the
  // parent.
  return Canvas::ScreenToLocal(*parent, mainCamera->WorldToScreenPoint(worldPos));
}
