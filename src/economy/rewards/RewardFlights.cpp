/*
 * Takes a collected reward cell off the pop-up. Coin and heart cells are hidden at once, and coins
 * or an icon fly to the counter in their place; the other ways animate the cell itself and hide it
 * at the end with a sound. RewardPanel waits for its cells to become inactive before it closes, so
 * each path has to hide its cell.
 */
#include "economy/rewards/RewardFlights.h"

#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "core/device/VibrationManager.h"
#include "economy/counters/HeartHud.h"
#include "economy/counters/Hud.h"
#include "economy/rewards/ClaimCoinAnim.h"
#include "engine/scene/Templates.h"
#include "home/HomePage.h"
#include "level_screens/RewardCell.h"

using namespace engine;

namespace {

constexpr const char* FLYING_ICON = "Economy/FlyingIcon";
constexpr float HEART_FLIGHT_SECONDS = 0.5f;

void Collect(ObjectRef cell) {
  cell->SetActive(false);
  PlaySound(AudioEffects::Collect);
}

void JumpIntoPlayButton(ObjectRef cell, Handle<HomePage> page) {
  // Converted into the space of the cell's parent, since the jump moves the cell locally.
  const Vec3 target = Utils::ConvertLocPosToLocPos(page->PlayBtn(), cell->Parent());
  const float scale = cell->Scale.x;
  const auto squash = [cell](float x, float y, float seconds, Ease ease = Ease::InOutSine) {
    return tween::Scale(cell, {x, y, 1}, seconds).SetEase(ease);
  };
  // The squash is added to the cell's scale: from 1 it goes to 1.25 wide and 0.77 high. The jump
  // is started from a callback, so the next three steps run beside it; they take 0.05 + 0.05 +
  // 0.23 = 0.33 s, the same figure the jump is given.
  Sequence(cell)
      .Append(squash(scale + 0.25f, scale - 0.23f, 0.25f))
      .AppendCallback([cell, target] { GameUtils::LocalJumpByParabola(cell, target, 0.33f, 63, 0.1f); })
      .Append(squash(scale - 0.08f, scale + 0.03f, 0.05f))
      .Append(squash(scale, scale, 0.05f))
      .Append(squash(0.5f, 0.5f, 0.23f, Ease::InCubic))
      .AppendInterval(0.02f)
      .AppendCallback([cell, page] {
        Managers::Vibration->PlayLight();
        // The page may have gone while the cell was in the air.
        if (page) page->PlayBtnShakeAnimation();
        Collect(cell);
      });
}

void ShrinkInPlace(ObjectRef cell) {
  const float scale = cell->Scale.x;
  Sequence(cell)
      .Append(tween::Scale(cell, 1.2f * scale, 0.16f).SetEase(Ease::InOutSine))
      .Join(tween::Scale(cell, 0.3f * scale, 0.23f).SetEase(Ease::InQuad))
      .Append(tween::Fade(cell->Get<CanvasGroup>(), 0, 0.06f).SetEase(Ease::InOutSine))
      .AppendCallback([cell] { Collect(cell); });
}

}  // namespace

void RewardFlights::PlayDismissAnimation(CellRef cell) {
  const ObjectRef object = cell->Object();
  const float scale = object->Scale.x;
  // Sizes are relative to the cell's present scale, which depends on the layout: from 0.8 it
  // swells to 0.96 and shrinks to 0.304.
  Sequence(object)
      .Append(tween::Scale(object, 1.2f * scale, 0.17f).SetEase(Ease::OutCubic))
      .Append(tween::Scale(object, 0.38f * scale, 0.07f).SetEase(Ease::InQuad))
      .Append(tween::Fade(cell->Get<CanvasGroup>(), 0, 0.07f))
      .AppendCallback([object] { Collect(object); });
}

Task<> RewardFlights::PlayCoinAnimationAsync(CellRef cell) {
  cell->SetActive(false);
  co_await NextFrame();
  // The cell may have been destroyed during the frame just waited.
  if (!cell) co_return;
  ClaimCoinAnim::GetCoin(cell->Reward.Count, Utils::ConvertLocPosToLocPos(cell->Object(), Utils::GetCurrentUiCanvas()));
}

Task<> RewardFlights::PlayHeartAnimationAsync(CellRef cell) {
  cell->SetActive(false);
  // Without a heart counter there is no target. The cell is hidden by now, so the pop-up can still
  // close.
  if (!HeartHud::Current) co_return;
  const ObjectRef panel = cell->Object()->Parent();
  const Vec3 target = Utils::ConvertLocPosToLocPos(HeartHud::Current->GetIconNode(), panel);
  const ObjectRef icon = Templates::Instantiate(FLYING_ICON, panel);
  SetSprite(icon, cell->Reward.Type.GetRewardIcon());
  // The icon shares the cell's parent, so copying the local position makes it start where the
  // hidden cell stood.
  icon->SetLocalPosition(cell->Object()->LocalPosition());
  icon->SetScale(2);
  Sequence(icon)
      .Append(tween::LocalMove(icon, target, HEART_FLIGHT_SECONDS).SetEase(Ease::InCubic))
      .Join(tween::Scale(icon, 1, HEART_FLIGHT_SECONDS).SetEase(Ease::InCubic))
      .AppendCallback([icon] { icon->Destroy(); });

  // Waits as long as the icon flies, so that the shake and the counting up fall on its arrival.
  // The HUD may be gone by then.
  co_await Seconds(HEART_FLIGHT_SECONDS);
  if (!Hud::Current) co_return;
  Managers::Vibration->PlayLight();
  Hud::Current->PlayHudShake(HudType::Heart, true);
  HeartHud::TrySetAutoUpdate(true);
}

void RewardFlights::PlayToolAnimationAsync(CellRef cell) {
  if (const auto page = HomePage::Current()) return JumpIntoPlayButton(cell->Object(), page);
  ShrinkInPlace(cell->Object());
}
