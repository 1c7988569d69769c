#pragma once

#include "level_screens/LevelPopup.h"

/// One offer to go on with a lost level for an ad. Holding "HoldBtn" fades it out, to show the board.
class RevivePanel : public LevelPopup {
 protected:
  /// What tells the offers of the chain apart.
  struct Offer {
    const char* Placement;
    const char* ShowEvent;
    const char* CloseEvent;
    /// Seconds until the offer can be refused.
    float CloseDelay = 0.3f;
    float PeekFadeSeconds = 0.3f;
  };

  explicit RevivePanel(const Offer& offer) : _offer(offer) {}

  static bool IsTimeUp();
  /// Fades the close button away and hands over to the next pop-up.
  void ShowNext(std::string key);
  /// Spends a life and the win streak, and hands over to the lose or the no-lives pop-up.
  void GiveUp();

 private:
  /// Fills in what is particular to this offer.
  virtual void ShowTips() = 0;
  virtual void OnRefused() = 0;
  /// While the board still stands as it was lost.
  virtual void BeforeRevive() {}

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void TrySetHidden(bool checkState, engine::Vec2 touch);
  void HiddenPanel(bool isHidden);
  engine::Task<> OnReviveBtnClick();
  void OnCloseBtnClick();
  static void LogFailEvent(const char* name);

  Offer _offer;
  ButtonRef _reviveBtn, _closeBtn;
  bool _isHidden = false;
};
