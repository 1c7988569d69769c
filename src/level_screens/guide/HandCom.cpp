/*
 * Animates the hand as one endless tween sequence. A drag or a tap is built in the same order:
 * BeginLoop replaces the old sequence, an optional move is appended, and EndLoop closes the round
 * and makes it repeat. InitHand has to set the size first, as the loops leave the scale alone.
 */
#include "level_screens/guide/HandCom.h"

#include <cmath>

#include "core/ScreenHelpers.h"
#include "engine/anim/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

/// The hand has this scale on a screen of this shape, and is smaller on a wider one.
constexpr float REFERENCE_SCALE = 0.8f;
constexpr float REFERENCE_ASPECT = 0.45f;
constexpr float FADE_SECONDS = 0.1f;

}  // namespace

ENGINE_COMPONENT(HandCom);

void HandCom::OnCreate() {
  _skeleton = Object()->Child(0)->Get<Skeleton>();
  _canvasGroup = Get<CanvasGroup>();
}

void HandCom::InitHand() {
  Object()->SetSiblingIndex(0);
  _canvasGroup->Alpha = 0;
  const float aspect = std::round(UiUtils::ScreenAspect() * 100) / 100;
  // An aspect of 0.56 gives 0.45 * 0.8 / 0.56, or about 0.64.
  Object()->SetScale(REFERENCE_ASPECT * REFERENCE_SCALE / aspect);
}

void HandCom::SetHandGuideLocalMove(Vec3 start, Vec3 end) {
  // One round lasts 2.7 seconds, 1.5 of them the move. A tap takes 0.9.
  BeginLoop(start, 0.3f);
  _seq.Append(tween::LocalMove(Object(), end, 1.5f));
  EndLoop(start);
}

void HandCom::SetHandGuideMove(Vec3 start, Vec3 end) {
  const ObjectRef parent = Object()->Parent();
  SetHandGuideLocalMove(parent->ToLocal(start), parent->ToLocal(end));
}

void HandCom::Play(Vec3 position) {
  position.z = 0;
  BeginLoop(position, 0);
  EndLoop(position);
}

void HandCom::BeginLoop(Vec3 start, float delay) {
  // The old sequence repeats without end and would go on moving the same object.
  _seq.Kill();
  _canvasGroup->Alpha = 0;
  Object()->SetLocalPosition(start);
  _seq = Sequence(this)
             .AppendInterval(delay)
             .Append(tween::Fade(_canvasGroup, 1, FADE_SECONDS))
             .AppendCallback([this] { HandDown(); })
             .AppendInterval(0.5f);
}

// The hand jumps back only after it has faded out, so the jump is not seen.
void HandCom::EndLoop(Vec3 start) {
  _seq.Append(tween::Fade(_canvasGroup, 0, FADE_SECONDS))
      .AppendCallback([this, start] {
        HandUp();
        Object()->SetLocalPosition(start);
      })
      .AppendInterval(0.2f)
      .SetLoops(Tween::ENDLESS);
}

void HandCom::HandDown() { _skeleton->Play("finger_click"); }

void HandCom::HandUp() { _skeleton->Play("finger_lift"); }
