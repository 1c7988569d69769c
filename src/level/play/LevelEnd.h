#pragma once

#include <optional>

#include "level/play/LevelPart.h"
#include "level_screens/LevelRewards.h"

/// Decides that the level is won or lost, records it, and leads on to a panel, a revive or another level.
class LevelEnd : public LevelPart {
 public:
  using LevelPart::LevelPart;

  bool IsWon() const { return _isGameOver; }
  bool IsFailed() const { return _gameFailReason != FailReason::NotFail; }
  /// Failed for want of a move, while a tool may still save the level.
  bool IsStuck() const { return _gameFailReason == FailReason::NoMove && !_isFailSettled; }
  void SetGameFail(bool isFail, FailReason reason);

  void CheckGameOver();
  void GameOver();
  void GameFail(FailReason reason);
  void Revive();
  void Replay();
  void ReplayWidthAd();
  void PlayNext();
  /// What the win paid, for the level-complete panel to show, once; nothing before the win or for the first level.
  std::optional<LevelRewards::WinPay> TakeWinPay();

 private:
  bool HasSetWaiting() const;
  void RecordWin();
  engine::Task<> ShowDonePanel();
  engine::Task<> CloseAllShelves();
  engine::Task<> PopShelves();
  engine::Task<engine::ObjectRef> ShowDoneAnim();
  /// Stores the stars won that are not stored yet, until a level-complete panel pays them.
  void SetAsideStars();

  void ClearFail() { SetGameFail(false, FailReason::NotFail); }
  void OnFinishStuckTip();
  void OnCloseStuckTip();
  void GameFailSettlement();
  engine::Task<> ShowFailPanel();

  bool _isGameOver = false;
  FailReason _gameFailReason = FailReason::NotFail;
  bool _isFailSettled = false;
  int _starsSetAside = 0;
  std::optional<LevelRewards::WinPay> _winPay;
};
