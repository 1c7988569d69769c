#pragma once

#include <string>

#include "Tovu/panels/DialogContent.h"

namespace Tovu {
class Tovu_Button;
}

/// Where the more-hearts dialog was opened: from the heart counter, or from one of two booster screens.
enum class JumpHeartDialogSourceScene { HudIn = 0, HomeBoosterIn = 1, TryAgainBoosterIn = 2 };

/// What the dialog spends coins on, as the inventory is told.
struct ConsumptionWay {
  static constexpr const char* BUY_HEART = "buyheart";
};

/// Counts down to the next life, and offers a refill for coins and the heart bank.
class MoreHeartDialogContent : public Tovu::DialogContent {
 public:
  static constexpr const char* PATH = "Tovu/HeartBank/Prefabs/MoreHeartDialogContent.prefab";
  static constexpr int RESULT_JUMP_HEART_BANK = 1;
  /// Lives were added for a booster screen, which may now start the level.
  static constexpr int RESULT_ENTER_GAME = 2;

  /// The body alone, without a backdrop.
  static engine::Task<engine::Handle<MoreHeartDialogContent>> Show(engine::ObjectRef parent,
                                                                   JumpHeartDialogSourceScene sourceScene);

  /// The refill's price in coins.
  int RefillValue = 100;

  void Init(JumpHeartDialogSourceScene scene);

 private:
  void Bind(engine::Fields& fields) override;
  void SetUpHook() override;
  void StartHook() override;
  void OnEnable() override { UpdateTimeLabel(); }

  engine::Routine UpdateTimeLabel();
  void UpdateRecoverTime(std::string timeStr);
  void GrayExtralBtn();
  void OnRefillClicked();
  void VisitShop();
  void OnExtralBtnClicked();
  void SetButtonsInteractable(bool interactable);
  bool IsFromCounter() const { return _scene == JumpHeartDialogSourceScene::HudIn; }

  JumpHeartDialogSourceScene _scene = JumpHeartDialogSourceScene::HudIn;
  engine::Handle<engine::Button> _refillBtn;
  /// The bank's button.
  engine::Handle<Tovu::Tovu_Button> _extraBtn;
};
