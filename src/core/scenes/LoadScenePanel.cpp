/*
 * Animates a round hole in a cover, which closes over the old scene and opens on the new one. The
 * cover persists across the scene change, and `Current` lets other code find it afterwards. Both
 * animations size the hole with `FitHole`, then scale it between 0 and `MaskSize`.
 */
#include "core/scenes/LoadScenePanel.h"

#include <cmath>

#include "Tovu/panels/Panel.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/audio/AudioEffects.h"
#include "engine/anim/Animation.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_COMPONENT(LoadScenePanel);

namespace {

/// In screen pixels, at scale 1.
constexpr float HOLE_RADIUS = 51;
/// The circle does not quite fill its sprite.
constexpr float SPRITE_MARGIN = 1.04f;
constexpr int SORTING_ORDER = 5;

}  // namespace

bool LoadScenePanel::NeedShowToolTip() { return Managers::UserData->CurrentPuzzleIndex() >= SHOW_TOOL_TIP_LEVEL; }

float LoadScenePanel::MaskSize() {
  // Half the screen's diagonal over the hole's radius: for 1080 by 1920 pixels, hypot(540, 960) is
  // about 1101, and 1101 / 51 is about 21.6.
  return static_cast<float>(std::hypot(Screen::Width() / 2, Screen::Height() / 2)) / HOLE_RADIUS;
}

void LoadScenePanel::OnCreate() {
  Current = this;
  Object()->Persist();
}

void LoadScenePanel::OnStart() { Get<Panel>()->SetOrder(SORTING_ORDER); }

void LoadScenePanel::PlayShrinkMaskAnim() {
  const ObjectRef hole = FitHole();
  hole->SetScale(MaskSize());
  // Closing takes 0.3 of the 0.85 seconds in `ShrinkMaskDuration`, which leaves about 0.55 seconds
  // for the loading animation before the load begins.
  _sequenceShrink = Sequence(this)
                        .Append(tween::Scale(hole, 0.0f, TRANSITION_DURATION).SetEase(Ease::InCubic))
                        .AppendCallback([this] { Get<Animation>()->Play("LoadingAnima"); });
}

Task<> LoadScenePanel::PlayEnlargeMaskAnim(bool destroyAfterComplete) {
  PlaySound(AudioEffects::ReplayOpen);
  // The closing may still be running, and two tweens would then set the scale of the same hole.
  _sequenceShrink.Kill();
  const ObjectRef hole = FitHole();
  hole->SetScale(0);
  // Awaited, not called back: the next scene change kills this tween, and the cover must go all the same.
  co_await tween::Scale(hole, MaskSize(), TRANSITION_DURATION).SetEase(Ease::InCubic);
  if (destroyAfterComplete) Object()->Destroy();
}

ObjectRef LoadScenePanel::FitHole() {
  const ObjectRef hole = Find("Cover/Hole");
  // Dividing by the canvas scale keeps the size in pixels constant: at scale 2 the sprite is 53.04
  // units wide, which is about 106 pixels.
  hole->SetSize(Vec2(2 * HOLE_RADIUS * SPRITE_MARGIN / Screen::Scale()));
  return hole;
}
