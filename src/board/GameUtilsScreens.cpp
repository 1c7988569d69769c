// The helpers of GameUtils that screens share.

#include <array>
#include <stdexcept>

#include "board/ConfigManager.h"
#include "board/GameUtils.h"
#include "core/Managers.h"
#include "core/assets/AddressableUtils.h"
#include "core/assets/ResourceUtils.h"
#include "core/device/VibrationManager.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "core/utils/TextUtils.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/Utils.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "home/HomeController.h"
#include "home/HomeUICanvas.h"
#include "level/GameController.h"
#include "level/GameCreator.h"
#include "level/GoodScript.h"
#include "platform/RandomSource.h"
#include "settings/SettingsDialog.h"

using namespace engine;

namespace {

// The cracked masks follow the whole coat in `GoldenMaskImgs`, from position 1 on.
constexpr int CRACKED_MASKS = 8;
// The position is the chest index, and the word is the ending of the attachment names in the
// skeleton.
constexpr std::array CHEST_COLORS{"sky", "orange", "purple", "red"};
// Parts of a version after the fourth are ignored.
constexpr std::array VERSION_WEIGHTS{1000, 100, 10, 1};

/// One letter of a text that pops in.
struct PoppingLetter {
  // A letter passes through these in order and never goes back.
  enum class Step { Waiting, Growing, Shrinking, Done };

  /// How far each side stands out beyond the letter's own size.
  float Offset = 0;
  // Letters wait until the loop in `PlayTextShowAnim` reaches them.
  Step Current = Step::Waiting;

  // Advances the letter by one frame. From 0 with a `bigOffset` of 2 and a `speed` of 1, the
  // offset runs 1, 2, 2, 1, 0, and the sixth call sets `Done`. The turn from growing to shrinking
  // takes a frame of its own. `speed` must be positive, or the letter never finishes.
  void UpdateStep(float bigOffset, float speed) {
    if (Current == Step::Waiting) Current = Step::Growing;
    if (Current == Step::Growing && Offset < bigOffset) {
      Offset += speed;
    } else if (Current == Step::Growing) {
      Current = Step::Shrinking;
    } else if (Offset > 0) {
      Offset -= speed;
    } else {
      Current = Step::Done;
    }
  }

  // Pushes each corner outward by the offset on both axes, so the letter gets wider and taller by
  // twice that amount. A waiting letter has its corners collapsed into one point, which leaves
  // nothing to see. `outward` relies on the order of the corners in the quad.
  void Deform(GlyphQuad& quad) const {
    const GlyphQuad outward{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
      quad[corner] = Current == Step::Waiting ? Vec2(0) : quad[corner] + outward[corner] * Offset;
    }
  }
};

// An empty list counts as finished, so a text without letters never enters the animation loop.
bool CheckTotalFinish(const std::vector<PoppingLetter>& letters) {
  return std::ranges::count(letters, PoppingLetter::Step::Done, &PoppingLetter::Current) == std::ssize(letters);
}

// Splits the jump into a sideways tween over the full time and a vertical sequence of rise and
// fall. The two vertical parts add up to `way.y`: for a target 100 lower and a height of 50, the
// node rises 50 and then falls 150. The z of the target is not used. `riseDuration` must not
// exceed `duration`, since the fall gets what is left.
void Jump(ObjectRef node, Vec3 target, float duration, float height, float riseDuration, Ease across, Ease fall) {
  const Vec3 way = target - node->LocalPosition();
  tween::LocalMoveBy(node, {way.x, 0, 0}, duration).SetEase(across);
  Sequence(node)
      .Append(tween::LocalMoveBy(node, {0, height, 0}, riseDuration).SetEase(Ease::OutCubic))
      .Append(tween::LocalMoveBy(node, {0, way.y - height, 0}, duration - riseDuration).SetEase(fall));
}

// "1.2.3" weighs 1000 + 200 + 30 = 1230. Absent parts add nothing, so "1.2" equals "1.2.0".
std::int64_t WeighVersion(const std::string& version) {
  const std::vector<int> parts = TextUtils::ParseInts(version, ".");
  std::int64_t weight = 0;
  for (std::size_t i = 0; i < std::min(parts.size(), VERSION_WEIGHTS.size()); ++i) {
    // Widened to 64 bits before multiplying, so that a large part cannot overflow an int.
    weight += std::int64_t{parts[i]} * VERSION_WEIGHTS[i];
  }
  return weight;
}

}  // namespace

void GameUtils::SetPanelDifficultStyle(ObjectRef target, ObjectRef transform) {
  const DifficultLevel difficulty = GetPuzzleDiff();
  if (difficulty == DifficultLevel::Normal) return;
  const bool isHard = difficulty == DifficultLevel::Hard;
  // The popup must exist below `transform`. Its subtitle may be absent.
  const ObjectRef popup = transform->Find("PopupCommon");
  if (const ObjectRef subtitle = popup->Find("Title/SubTitle")) {
    SetLocalizedString(subtitle, isHard ? "Common-Hard" : "Common-Expert");
  }
  ChangeImageSprite(target, popup->Find<Image>("BgBoard"),
                    isHard ? ResourceUtils::DIALOG_HARD_BG_SPRITE : ResourceUtils::DIALOG_SUPER_BG_SPRITE);
  ChangeImageSprite(target, popup->Find<Image>("BgTitle"),
                    isHard ? ResourceUtils::DIALOG_HARD_TITLT_BG : ResourceUtils::DIALOG_SUPER_TITLT_BG);
}

// `path` is taken by value, so the coroutine has its own copy while the load is under way.
Task<ObjectRef> GameUtils::ShowPanel(std::string path, ObjectRef parent) {
  co_return co_await AddressableUtils::AsyncLoadAsSceneObject(path, parent);
}

void GameUtils::ShowSettingPanel(ObjectRef parent) { SettingsDialog::Show(parent); }

void GameUtils::ChangeImageSprite(ObjectRef target, Handle<Image> image, const std::string& path) {
  AddressableUtils::AsyncLoadAs<Sprite>(target, path, [image](SpriteRef sprite) {
    // The image may be gone by the time the sprite arrives.
    if (image) image->Sprite = std::move(sprite);
  });
}

// The controller of the scene must already be there, because its `Current` is used unchecked.
ObjectRef GameUtils::GetUICanvasInCurScene() {
  switch (ZezozUdozuDivovar::CurSceneType) {
    case SceneType::Home: return HomeController::Current->HomeUI()->Object();
    case SceneType::Game: return GameController::Current->UICanvas();
    default: throw std::logic_error("The start-up scene has no canvas for panels");
  }
}

std::vector<SpriteRef> GameUtils::GetHandsSprites() {
  const auto hands = Utils::GetHandsSprites();
  return {hands.begin(), hands.end()};
}

// The kind can only be set once the object has arrived, so this happens in the completion
// callback. That callback is bound to no owner, and it skips a load that brought no object.
Load<ObjectRef> GameUtils::InstanceRoriv(int type, ObjectRef parent) {
  return AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::GOOD_RES, parent)
      .OnCompleted(Lifetime::Forever(), [type](ObjectRef good) {
        if (good) good->Get<GoodScript>()->SetType(type);
      });
}

SpriteRef GameUtils::GetRandomGoldenMaskSp(int stage) {
  if (!GameController::Current) return nullptr;
  const std::vector<SpriteRef>& masks = GameController::Current->GameCreator->GoldenMaskImgs;
  if (masks.empty()) return nullptr;
  // The whole coat is at position 0. `at` throws if the list is shorter than the chosen position.
  return masks.at(stage == ConfigManager::ALL_GOLDEN_STATE ? 0 : 1 + platform::Random().Range(0, CRACKED_MASKS));
}

void GameUtils::SetRorivOutline(ObjectRef good, bool isOutline) {
  if (const Handle<SpriteRenderer> renderer = good->Get<SpriteRenderer>()) renderer->Outlined = isOutline;
}

void GameUtils::SetChestAttachment(Handle<Skeleton> skeleton, int chestIndex) {
  // The colour is looked up first, so a bad index throws before a part of the chest has changed.
  // Index 2 turns the three parts purple, such as "box_top01_purple".
  const std::string color = GetAttachmentNameByBoxColor(chestIndex);
  skeleton->SetAttachment("box_bottom_color", "box_bottom01_" + color);
  skeleton->SetAttachment("box_top01_color", "box_top01_" + color);
  skeleton->SetAttachment("box_top02_color", "box_top02_" + color);
}

// A negative index becomes a huge unsigned one, so `at` throws for it as well.
std::string GameUtils::GetAttachmentNameByBoxColor(int chestIndex) { return CHEST_COLORS.at(chestIndex); }

float GameUtils::GetDurationOfSkeletonAnim(Handle<Skeleton> skeleton, std::string_view animName) {
  return skeleton->Length(animName);
}

Task<> GameUtils::PlayTextShowAnim(Handle<Text> text, float beginOffset, float bigOffset, float speedFrame,
                                   float speed) {
  // Shared between this coroutine and the text's callback, so the letters stay alive for whichever
  // of them lasts longer.
  const auto letters = std::make_shared<std::vector<PoppingLetter>>();
  letters->resize(text->GlyphQuads().size(), {.Offset = beginOffset});
  text->Deform = [letters](std::size_t index, GlyphQuad& quad) {
    // The text may get more glyphs than it had at the start. Those are drawn unchanged.
    if (index < letters->size()) (*letters)[index].Deform(quad);
  };

  // Only the first `active` letters move. Starting at 1 is valid because the loop is skipped when
  // there are no letters.
  std::size_t active = 1;
  float frames = 0;
  while (!CheckTotalFinish(*letters)) {
    for (std::size_t i = 0; i < active; ++i) (*letters)[i].UpdateStep(bigOffset, speed);
    // With a `speedFrame` of 2 the count reaches 3 on every third frame, and the next letter
    // starts then.
    if (++frames > speedFrame) {
      frames = 0;
      active = std::min(active + 1, letters->size());
    }
    co_await NextFrame();
    // The text can be destroyed during the wait. Its callback must not be touched after that.
    if (!text) co_return;
  }
  // Gives the letters back their exact size. The last shrinking step can end slightly below it
  // when the offsets are no multiple of `speed`.
  text->Deform = nullptr;
}

// Crosses at an even pace and falls slowly at first, then steeply.
void GameUtils::LocalJumpByParabola(ObjectRef node, Vec3 target, float duration, float jumpHeight, float jumpDuration) {
  Jump(node, target, duration, jumpHeight, jumpDuration, Ease::Linear, Ease::InQuart);
}

void GameUtils::LocalJumpByParabola2(ObjectRef node, Vec3 target, float duration, float jumpHeight,
                                     float jumpDuration) {
  Jump(node, target, duration, jumpHeight, jumpDuration, Ease::InOutSine, Ease::InOutSine);
}

// Runs the legs one after another. The list is taken by value, so it lives as long as the
// coroutine does.
Task<> GameUtils::LocalMove(ObjectRef node, std::vector<LocalMoveParam> moveParams) {
  for (const LocalMoveParam& leg : moveParams) {
    // Checked before each leg, since the node may vanish during the wait for the one before.
    if (!node) co_return;
    tween::LocalPath(node, leg.Path, leg.Duration, tween::PathType::Linear).SetEase(leg.SpeedEase);
    // Waits for the time of the leg, not for the tween itself, so both must use the same duration.
    co_await Seconds(leg.Duration);
  }
}

Task<> GameUtils::PlayContinuousVibrate(int count, float gap, int milliseconds, int amplitude) {
  for (int pulse = 0; pulse < count; ++pulse) {
    Managers::Vibration->Vibrate(milliseconds, amplitude);
    // `gap` is in seconds, unlike the length of the pulse. It also follows the last pulse.
    co_await Seconds(gap);
  }
}

void GameUtils::PlayClickVibrate(int androidValue) { Managers::Vibration->Vibrate(androidValue); }

std::string GameUtils::FormatCountDownTime(int seconds) {
  return seconds < TimeUtils::SECONDS_PER_HOUR ? TimeUtils::FormatSecondToMS(static_cast<float>(seconds))
                                               : TimeUtils::FormatSecondToHMS(seconds);
}

// Leftover seconds are dropped: 3900 gives 1 hour and 5 minutes, 3600 gives the hours alone, and
// 59 gives an empty string.
std::string GameUtils::GetFormatTimeString(int seconds) {
  const int hours = seconds / TimeUtils::SECONDS_PER_HOUR;
  const int minutes = seconds % TimeUtils::SECONDS_PER_HOUR / TimeUtils::SECONDS_PER_MINUTE;
  if (hours > 0 && minutes > 0) return TextUtils::GetLocalizedString("Common-Hours-Minutes", {hours, minutes});
  if (hours > 0) return TextUtils::GetLocalizedString("Common-Hours", {hours});
  return minutes > 0 ? TextUtils::GetLocalizedString("Common-Minutes", {minutes}) : "";
}

// "1.2" against "1.1.9" is 1200 - 1190 = 10, so the result is 1.
int GameUtils::CompareTwoVersion(const std::string& v1, const std::string& v2) {
  const std::int64_t difference = WeighVersion(v1) - WeighVersion(v2);
  return difference == 0 ? 0 : difference > 0 ? 1 : -1;
}
