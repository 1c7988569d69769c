#pragma once

#include <optional>

#include "board/ConfigTables.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "home/events/streak/HomeEventStreak.h"
#include "level_screens/LevelRewards.h"

/// Celebrates a won level: flies its stars and coins, paid at the win, into the counters, plays the streak and unlock
/// cards, and then offers the next level or the way home. The cards are in DonePanelCards.cpp.
class DonePanel : public engine::Component {
 public:
  /// The texts and assets of one kind of unlock.
  struct UnlockStruct {
    /// The key of the ribbon's text, and of its sprite.
    const char* Desc;
    const char* IconPath;
    /// The panel that announces it.
    const char* PanelPath;
    /// Its picture, under the card's "Card/Box".
    const char* FlagName;
  };

  static engine::Task<engine::Handle<DonePanel>> Show(engine::ObjectRef parent);
  /// For the level just won.
  static int GetLevelFinishCoin();
  static UnlockStruct GetUnlockStr(UnlockType type);

 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Task<> InitBigStar();
  engine::Task<> PlayWorldAnim();
  engine::Task<> PlayAnim();
  void CollectStarAndCoin();
  /// The first icon of each kind to land lets its counter count up to the amount paid.
  engine::Task<> PlayFlyStar(int index);
  engine::Task<> PlayFlyCoin(int index);
  engine::Task<> CoinNodeFadeOut();

  void InitHomeEventStreak();
  void ShowStreakCount(int progress);
  engine::Task<> PlayStreakProgress();
  engine::Task<> PlayGetStreakRewardAnim();
  void InitProgress();
  engine::Task<> PlayUnlockProgress();
  engine::Task<> OnUnlockProgressDone();

  void OnAllProgressFinish();
  void ShowContinueBtn();
  void SetBtnClick(bool isCanClick);
  void OnClickContinueButton();
  void EnterHome();

  /// What the win paid, which the flights show.
  LevelRewards::WinPay _pay;
  engine::ObjectRef _safeArea, _homeBtn, _tapButton, _hudStar, _hudCoin, _coinNode;
  engine::ObjectRef _unlockProgressNode, _streakProgressNode;
  /// What this win did for the streak, if it has a card to show.
  std::optional<StreakRewardParams> _streak;
  /// The unlock that the player is working towards, and the levels won for it, this one included.
  const UnlockInfo* _curUnlockInfo = nullptr;
  int _curUnlockProgressCount = 1;
  bool _isUnlockProgressDone = false;
};
