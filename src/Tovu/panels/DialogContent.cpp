/*
 * Runs the life of a dialog body: it finds its optional parts at creation, notes its resting place
 * and enters at the start, and leaves by the animation that ExitAnim picks. The result sits in an
 * integer shared with the waiting tasks, so they can read it after the body is destroyed. Dismiss
 * writes that result and then starts the exit. Hiding uses the same exit motions but ends in
 * deactivation, and the waiters go on waiting.
 */
#include "Tovu/panels/DialogContent.h"

#include <stdexcept>

#include "Tovu/panels/PopupTweens.h"
#include "Tovu/style/Tovu_Text.h"
#include "core/assets/AddressableUtils.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/utils/ColorUtils.h"
#include "core/utils/UiUtils.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr float FADE_TIME = 0.03f;
/// How far a body swings up before it drops off the screen.
constexpr float WIND_UP = 78.24f;

struct Theme {
  const char* Background;
  const char* Ribbon;
  const char* SideTint;
};

Theme ThemeOf(DialogColor color) {
  switch (color) {
    case DialogColor::Blue:
      return {"Tovu/Common/Sprites/Dialog/bg_dialog_blue.png", "Tovu/Common/Sprites/Dialog/img_dialog_title_blue.png",
              "#2158aa"};
    case DialogColor::Red:
      return {"Tovu/Common/Sprites/Dialog/bg_dialog_red.png", "Tovu/Common/Sprites/Dialog/img_dialog_title_red.png",
              "#882b54"};
    case DialogColor::Purple:
      return {"Tovu/Common/Sprites/Dialog/bg_dialog_purple.png",
              "Tovu/Common/Sprites/Dialog/img_dialog_title_purple.png", "#642ba9"};
  }
  throw std::logic_error("this dialog colour is not implemented");
}

// Half the screen's height in canvas units: 1920 pixels at a scale of 1.5 give 1920 / 1.5 / 2 =
// 640.
float HalfScreenHeight() { return Screen::Size().y / UiUtils::ExpandCanvasScale() / 2; }

/// Has no owner, so that it outlives the body.
Task<int> AwaitResult(std::shared_ptr<const int> result, Lifetime body) {
  co_await Until([&] { return *result != DialogContent::RESULT_UNKNOW || !body.IsAlive(); });
  // The result is checked here, not the body, so a result set just before the body's destruction
  // is still delivered.
  if (*result == DialogContent::RESULT_UNKNOW) throw Cancelled();
  co_return *result;
}

}  // namespace

ENGINE_COMPONENT(DialogContent);

void DialogContent::Bind(Fields& fields) {
  fields("PlayOnStart", PlayOnStart);
  fields("EnterAnim", EnterAnim);
  fields("ExitAnim", ExitAnim);
}

void DialogContent::SetUpHook() {
  _canvasGroup = Get<CanvasGroup>();
  _bg = Get<Image>();
  _tipsSide = Find<Image>("TipsBg/Side");
  _ribbon = Find<Image>("Ribbon");
  _closeBtn = Find<Button>("Ribbon/CloseButton");
  _title = Find<Tovu_Text>("Ribbon/Title");
}

void DialogContent::StartHook() {
  // Must come before the entrance, since the slides measure from this position and move the body
  // away from it.
  _originPos = Object()->LocalPosition();
  if (_closeBtn) _closeBtn->OnClick.Add(this, &DialogContent::OnClickCloseButton);
  if (PlayOnStart) PlayEnterAnimation();
}

Task<int> DialogContent::GetResult() const { return AwaitResult(_result, this); }

void DialogContent::Dismiss(int result) {
  // The result goes in first: with ExitAnim None the next call destroys the body at once, and
  // waiters could otherwise be cancelled.
  SetResult(result);
  PlayExitAnimation();
}

void DialogContent::SetTitle(std::string text) {
  if (_title) _title->SetText(std::move(text));
}

void DialogContent::SetTitle(std::string table, std::string key, TextArgs arguments) {
  if (_title) SetLocalizedString(_title->Object(), table, key, std::move(arguments));
}

void DialogContent::SetAlpha(float alpha) {
  if (_canvasGroup) _canvasGroup->Alpha = Clamp01(alpha);
}

Task<> DialogContent::SetDialogColor(DialogColor color) {
  const Theme theme = ThemeOf(color);
  // Both loads start before either is awaited, so they can overlap. The parts change together
  // after the second one, and a missing part is passed over.
  const auto backgroundLoad = AddressableUtils::AsyncLoadAs<Sprite>(Object(), theme.Background);
  const auto ribbonLoad = AddressableUtils::AsyncLoadAs<Sprite>(Object(), theme.Ribbon);
  const SpriteRef background = co_await backgroundLoad;
  const SpriteRef ribbon = co_await ribbonLoad;
  if (_bg) _bg->Sprite = background;
  if (_ribbon) _ribbon->Sprite = ribbon;
  if (_tipsSide) _tipsSide->Color = ColorUtils::FromString(theme.SideTint);
}

Tween DialogContent::PlayEnterAnimation() {
  SetActive(true);
  switch (EnterAnim) {
    case EnterAnimType::Popup: return PlayPopupEnterAnimation();
    case EnterAnimType::SlideFromTop: return PlaySlideFromTopAnimation();
    default: return {};
  }
}

void DialogContent::PlayExitAnimation() {
  Leave([this] { Object()->Destroy(); });
}

void DialogContent::PlayHideAnimation() {
  Leave([this] { SetActive(false); });
}

void DialogContent::Leave(std::function<void()> atEnd) {
  switch (ExitAnim) {
    case ExitAnimType::None: atEnd(); break;
    case ExitAnimType::FadeOut: PlayFadeOutExitAnimation().SetLink(this).OnComplete(std::move(atEnd)); break;
    case ExitAnimType::SlideToBottom: PlaySlideToBottomAnimation().OnComplete(std::move(atEnd)); break;
  }
}

Tween DialogContent::PlayPopupEnterAnimation() {
  Sequence popup = PopupTweens::Elastic(Object());
  // Runs beside the spring from time 0 and brings back the alpha that a fade-out for hiding has
  // left at 0.
  if (_canvasGroup) popup.Insert(0, tween::Fade(_canvasGroup, 1, FADE_TIME));
  return popup;
}

Tween DialogContent::PlaySlideFromTopAnimation() {
  Object()->SetLocalPosition(_originPos + Vec3(0, HalfScreenHeight(), 0));
  const auto moveTo = [this](float offset, float duration) {
    return tween::LocalMoveY(Object(), _originPos.y + offset, duration).SetEase(Ease::InOutQuad);
  };
  // Drops 10 units past the resting place, rebounds to 4 above it and settles, in 0.17 + 0.13 +
  // 0.1 = 0.4 s.
  return Sequence(this).Append(moveTo(-10, 0.17f)).Append(moveTo(4, 0.13f)).Append(moveTo(0, 0.1f));
}

Tween DialogContent::PlayFadeOutExitAnimation() {
  // Without a CanvasGroup there is no alpha to fade, so the body shrinks to nothing in the same
  // time.
  return _canvasGroup ? tween::Fade(_canvasGroup, 0, FADE_TIME) : tween::Scale(Object(), 0, FADE_TIME);
}

Tween DialogContent::PlaySlideToBottomAnimation() {
  // Both targets are measured from the resting place: with a half height of 640 the body rises to
  // 78.24 above it and ends 640 below it.
  return Sequence(this)
      .Append(tween::LocalMoveY(Object(), _originPos.y + WIND_UP, 0.1f).SetEase(Ease::OutQuad))
      .Append(tween::LocalMoveY(Object(), _originPos.y - HalfScreenHeight(), 0.17f).SetEase(Ease::InQuad));
}

}  // namespace Tovu
