/*
 * Animates the medal and its ribbon while they change from the previous level to the one to play.
 * `ShowPreviousLevel` sets the old look, `Appear` brings the badge in, `PlayLevelAnimation` hides
 * the number during the leap, and `PlayLevelRankAnimation` puts in the new number and ribbon. The
 * last two only start their tweens and return, so the caller must time them: the new number has to
 * arrive while the old one is faded out.
 */
#include "home/LevelBadge.h"

#include <stdexcept>

#include "Tovu/panels/PopupTweens.h"
#include "backend/data/UserDataManager.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/tasks/Waits.h"
#include "home/HomeLevel.h"
#include "home/ScaleSteps.h"

using namespace engine;
using Tovu::PopupTweens::FadeTo;

ENGINE_COMPONENT(LevelBadge);

namespace {

constexpr float SWEEP_INTERVAL = 3;

struct RibbonLook {
  const char* TextKey;
  const char* SpriteKey;
};

RibbonLook LookOf(DifficultLevel difficulty) {
  switch (difficulty) {
    case DifficultLevel::Normal: return {"Common-Normal", "Home/Sprites/img_home_level_blue.png"};
    case DifficultLevel::Hard: return {"Common-Hard", "Home/Sprites/img_home_level_red.png"};
    case DifficultLevel::SuperHard: return {"Common-Expert", "Home/Sprites/img_home_level_purple.png"};
  }
  // Reached only by a value outside the cases above. Without a `default`, compilers can warn when
  // a new difficulty has no case.
  throw std::logic_error("the level badge has no ribbon for this difficulty");
}

}  // namespace

const char* LevelBadge::GetRibbonText(DifficultLevel difficulty) { return LookOf(difficulty).TextKey; }

const char* LevelBadge::GetRibbonImgPath(DifficultLevel difficulty) { return LookOf(difficulty).SpriteKey; }

void LevelBadge::OnCreate() {
  _levelSkeleton = Object()->GetInChildren<Skeleton>();
  _ribbon = Find("Ribbon");
}

void LevelBadge::ShowPreviousLevel() {
  // The index of the level to play is the number of the one before it.
  const int level = Managers::UserData->CurrentPuzzleIndex();
  const DifficultLevel difficulty = GameUtils::GetPuzzleDiff(level);
  ShowLabels(level, difficulty);
  SetSpriteAsync(_ribbon, GetRibbonImgPath(difficulty));
}

void LevelBadge::ShowLabels(int level, DifficultLevel difficulty) {
  _levelSkeleton->Find<HomeLevel>("Level")->SetLevelNumber(level);
  SetLocalizedString(_ribbon->Find("Text"), GetRibbonText(difficulty));
}

Task<> LevelBadge::Appear() {
  FadeTo(Object(), 1, 0.5f);
  PlaySound(AudioEffects::HomeMedal);
  co_await Seconds(0.2f);
  ScaleThrough(Object(), {{1.2f, 0.2f, Ease::OutQuad}, {1, 0.1f, Ease::OutQuad}});
  // The swell takes 0.2 s up and 0.1 s back, so the task ends at 0.5 s, together with the fade.
  co_await Seconds(0.3f);
}

void LevelBadge::PlayLevelAnimation() {
  _levelSkeleton->Freeze = false;
  _levelSkeleton->Play("badge", false);

  const ObjectRef medal = _levelSkeleton->Object();
  const ObjectRef number = medal->Find("Level");
  const ObjectRef caption = medal->Find("Text");
  // Each `Join` runs beside the `Append` before it. The number is gone after 0.05 s, starts to
  // return at 0.5 s, when the medal rises from its lowest point, and is back at 0.65 s. The whole
  // leap takes 0.78 s and ends at height 0.
  Sequence(this)
      .Append(tween::LocalMoveY(medal, 245, 0.05f))
      .Join(FadeTo(number, 0, 0.05f))
      .Join(FadeTo(caption, 0, 0.05f))
      .Append(tween::LocalMoveY(medal, 308, 0.13f).SetEase(Ease::OutCubic))
      .Append(tween::LocalMoveY(medal, 243, 0.16f).SetEase(Ease::InQuart))
      .Append(tween::LocalMoveY(medal, -26, 0.16f).SetEase(Ease::Linear))
      .Append(tween::LocalMoveY(medal, 21, 0.15f).SetEase(Ease::OutSine))
      .Join(FadeTo(number, 1, 0.15f))
      .Join(FadeTo(caption, 1, 0.15f))
      .Append(tween::LocalMoveY(medal, 0, 0.13f).SetEase(Ease::OutSine));
}

void LevelBadge::PlayLevelRankAnimation() {
  // Read once, so that the sprite set now and the text set 0.05 s later show the same difficulty.
  const DifficultLevel difficulty = GameUtils::GetPuzzleDiff();
  SetSpriteAsync(_ribbon, GetRibbonImgPath(difficulty));
  constexpr Ease EASE = Ease::OutQuad;
  // The callback uses `this`, so the sequence, which runs on the ribbon, is linked to the badge as
  // well.
  ScaleThrough(_ribbon,
               {{0.8f, 0.08f, EASE}, {1.5f, 0.23f, EASE}, {0.87f, 0.18f, EASE}, {1.07f, 0.13f, EASE}, {1, 0.08f, EASE}})
      .InsertCallback(0.05f,
                      [this, difficulty] {
                        ShowLabels(Managers::UserData->GetEnterClassicCount(), difficulty);
                        _ribbon->Find<ParticleSystem>("DiffSpark")->Play();
                      })
      .SetLink(this);
}

Task<> LevelBadge::QueueSweep() {
  // The leap's clip must end first, or the sweep would cut it short.
  co_await Until([this] { return !_levelSkeleton->IsPlaying(); });
  _levelSkeleton->Play("sweep", false);
}

Task<> LevelBadge::SweepForever() {
  _levelSkeleton->Freeze = false;
  // Has no end, so code that awaits this task never gets past it. The first sweep comes after 3 s,
  // not at once.
  for (;;) {
    co_await Seconds(SWEEP_INTERVAL);
    _levelSkeleton->Play("sweep", false);
  }
}
