/*
 * Fills and plays the two progress cards of the win panel, the streak's and the unlock's. The Init
 * methods show each card as it stood before this win, and the Play methods then raise it by one,
 * so the player sees the step just made. A full streak card hands its chest to DoneOpenBoxPanel
 * and waits until the rewards are claimed before the unlock card plays. A full unlock card opens
 * the panel of the new unlock and destroys this one; otherwise control passes to
 * OnAllProgressFinish.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "Tovu/motion/BreathAnim.h"
#include "Tovu/panels/Panel.h"
#include "Tovu/widgets/ProgressBar.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "economy/RewardItem.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Skeleton.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "home/IHomeEventBase.h"
#include "level_screens/Motions.h"
#include "level_screens/win/DoneOpenBoxPanel.h"
#include "level_screens/win/DonePanel.h"
#include "level_screens/win/UnlockBasePanel.h"

using namespace engine;

namespace {

/// How long a full card cheers before its reward comes.
constexpr float CHEER_SECONDS = 0.54f;
constexpr float FILL_SECONDS = 0.5f;
constexpr float STREAK_CARD_SLIDE = 155;
constexpr float STREAK_CARD_OVERSHOOT = 15;

/// From this many rewards on they take two rows, and the chest opens lower.
constexpr size_t TWO_ROWS_OF_REWARDS = 4;
constexpr Vec3 CHEST_PLACE{-5, -187, 0};
constexpr Vec3 LOW_CHEST_PLACE{-5, -280, 0};

void LogChestEvent(const char* name) {
  Managers::Analytics->LogEvent(name, {{"reward_lv", Managers::UserData->StreakProgressIndex()}});
}

void PlayCard(ObjectRef card, bool isFull) {
  if (card->IsActive()) card->Get<Animation>()->Play(isFull ? "ProgressRewardAnim" : "ProgressShakeAnim");
}

/// The crate of new goods is wider than the other prizes.
void MakeRoomForCrate(ObjectRef card) {
  // The children move with the card, so their shifts are net of its -25: the ribbon stays put, the
  // inner card ends 5 to the right and the text 5 to the left. The shifts add up, so call this
  // once per card.
  card->AnchoredPosition.x -= 25;
  card->Find("Card")->AnchoredPosition.x += 30;
  card->Find("Ribbon")->AnchoredPosition.x += 25;
  card->Find("Progress/Text")->AnchoredPosition.x += 20;
}

}  // namespace

void DonePanel::InitHomeEventStreak() {
  // The record decides, not the hour: a chest won just before the window closed is still owed.
  const auto& record = HomeEventStreak::RecordLastRewardParams;
  if (record && record->ChestIndex != StreakRewardParams::NO_CHEST && record->Progress != 0) _streak = record;
  _streakProgressNode->SetActive(_streak.has_value());
  if (!_streak) return;

  // Shows the state before this win: with progress 3 of 5 the label starts at 2/5. The check for
  // zero progress above keeps a fresh record from starting at -1.
  const int before = _streak->Progress - 1;
  _streakProgressNode->Find<Slider>("Slider")->SetValue(IHomeEventBase::GetRealSliderValue(before, _streak->Threshold));
  ShowStreakCount(before);
  GameUtils::SetChestAttachment(_streakProgressNode->GetInChildren<Skeleton>(), _streak->ChestIndex);
}

void DonePanel::ShowStreakCount(int progress) {
  _streakProgressNode->Find<Text>("Text")->Content = fmt::format("{}/{}", progress, _streak->Threshold);
}

Task<> DonePanel::PlayStreakProgress() {
  const ObjectRef card = _streakProgressNode;
  // The card comes in from the right: from x = 0 it runs to -170, then settles back at -155.
  const float restX = card->LocalPosition().x - STREAK_CARD_SLIDE;
  co_await Sequence(card)
      .Append(tween::Fade(card->Get<CanvasGroup>(), 1, 0.4f))
      .Join(tween::LocalMoveX(card, restX - STREAK_CARD_OVERSHOOT, 0.4f))
      .Append(tween::LocalMoveX(card, restX, 0.2f));

  const float filled = IHomeEventBase::GetRealSliderValue(_streak->Progress, _streak->Threshold);
  co_await tween::SliderValue(card->Find<Slider>("Slider"), filled, FILL_SECONDS);
  ShowStreakCount(_streak->Progress);
  const bool isFull = _streak->Progress >= _streak->Threshold;
  PlayCard(card, isFull);
  if (!isFull) co_return;
  co_await Seconds(CHEER_SECONDS);
  co_await PlayGetStreakRewardAnim();
}

Task<> DonePanel::PlayGetStreakRewardAnim() {
  const ObjectRef card = _streakProgressNode;
  const auto box = _safeArea->Find<DoneOpenBoxPanel>("OpenBoxPanel");
  const auto skeleton = card->GetInChildren<Skeleton>();
  const std::vector<RewardItem> rewards = Managers::Config->GetStreakReward(_streak->ChestIndex);
  // The callback resolves its own copy, so the copies must share one state for the wait below to
  // end.
  const Promise<> claimed;
  // Rewards other than coins fly to this button, so it must be visible now, though it stays
  // locked.
  tween::Fade(_tapButton->Get<CanvasGroup>(), 1, 0.15f);
  box->Init(
      rewards, [claimed] { claimed.Resolve(); }, _hudCoin, _tapButton, _streak->ChestIndex, skeleton);

  const ObjectRef chest = skeleton->Object();
  const Vec3 place = rewards.size() < TWO_ROWS_OF_REWARDS ? CHEST_PLACE : LOW_CHEST_PLACE;
  // The chest keeps its place on screen while changing parents; out of the card, it no longer
  // slides and fades with it.
  chest->SetParent(box->Object(), /*keepWorld=*/true);
  Motions::Arc(chest, {0, 120, 0}, {0, 30, 0}, place, 0.5f).SetEase(Ease::Linear);
  co_await tween::Scale(chest, 1.2f, 0.5f);

  box->OpenBoxAnim();
  LogChestEvent("Treasure_reward_open");
  tween::LocalMoveX(card, card->LocalPosition().x + STREAK_CARD_SLIDE, 0.3f);
  tween::Fade(card->Get<CanvasGroup>(), 0, 0.3f);
  co_await claimed.GetTask();
  LogChestEvent("Treasure_reward_claim");
}

DonePanel::UnlockStruct DonePanel::GetUnlockStr(UnlockType type) {
  using Keys = ResourceUtils;
  switch (type) {
    case UnlockType::Roriv: return {"New-Item-Title", Keys::DONE_FLAG_RED_SPRITE, Keys::UNLOCK_RORIV_PANEL, "Box"};
    case UnlockType::Golden_Tip:
      return {"Done-New-Feature", Keys::DONE_FLAG_PURPLE_SPRITE, Keys::UNLOCK_GOLDEN_PANEL, "Golden"};
    case UnlockType::Secret_Tip:
      return {"Done-New-Feature", Keys::DONE_FLAG_PURPLE_SPRITE, Keys::UNLOCK_SCERET_PANEL, "Secret"};
  }
  // A new unlock type needs a case above, or InitProgress throws here while it builds the card.
  throw std::out_of_range("type");
}

void DonePanel::InitProgress() {
  const ObjectRef card = _unlockProgressNode;
  _curUnlockInfo = GameUtils::GetCurUnlockInfo();
  card->SetActive(_curUnlockInfo != nullptr);
  card->Find("../AllUnlocked")->SetActive(_curUnlockInfo == nullptr);
  if (!_curUnlockInfo) return;

  const int interval = GameUtils::GetCurUnlockInterval(_curUnlockInfo);
  // Counts from the start of the interval: with Key 20, interval 5 and puzzle index 17 this is 17
  // + 5 - 20 = 2, so the bar starts at 1 of 5 and later rises to 2. At index 20 it is 5, and the
  // unlock is due.
  _curUnlockProgressCount = Managers::UserData->CurrentPuzzleIndex() + interval - _curUnlockInfo->Key;
  _isUnlockProgressDone = _curUnlockProgressCount >= interval;
  card->Find<ProgressBar>("Progress")->SetPercent(_curUnlockProgressCount - 1, interval);

  const UnlockStruct look = GetUnlockStr(_curUnlockInfo->UnlockType);
  SetLocalizedString(card->Find("Ribbon/Text"), look.Desc);
  SetSprite(card->Find("Ribbon"), look.IconPath);
  card->Find("Card/Box")->Find(look.FlagName)->SetActive(true);
  if (_curUnlockInfo->UnlockType == UnlockType::Roriv) MakeRoomForCrate(card);
}

Task<> DonePanel::PlayUnlockProgress() {
  const ObjectRef card = _unlockProgressNode;
  co_await tween::Scale(card, 1.3f, 0.1f).SetLoops(2, LoopType::Yoyo);
  // With nothing left to unlock, the waits and the last step still run, so the way on is still
  // offered.
  if (_curUnlockInfo) {
    PlaySound(AudioEffects::Exp);
    card->Find<ProgressBar>("Progress")->IncreaseTo(_curUnlockProgressCount, FILL_SECONDS);
  }
  co_await Seconds(FILL_SECONDS);
  _tapButton->Get<BreathAnim>()->Play(/*delay=*/0, /*interval=*/3);
  OnUnlockProgressDone();
}

Task<> DonePanel::OnUnlockProgressDone() {
  PlaySound(_isUnlockProgressDone ? AudioEffects::DoneExpDone : AudioEffects::DoneExpShake);
  PlayCard(_unlockProgressNode, _isUnlockProgressDone);
  if (!_isUnlockProgressDone) co_return OnAllProgressFinish();

  co_await Seconds(CHEER_SECONDS);
  // _curUnlockInfo is set here, since InitProgress marks the card done only after its null check.
  const std::string key = GetUnlockStr(_curUnlockInfo->UnlockType).PanelPath;
  const ObjectRef panel = co_await GameUtils::ShowPanel(key, Object()->Parent());
  if (const auto feature = panel->Get<UnlockBasePanel>()) feature->ShowAllTips();
  // This panel stays a moment while the new one comes up. Its buttons were never unlocked on this
  // path, so the player goes on from the new one.
  co_await Seconds(0.3f);
  Panel::DestroyPanel(Object());
}
