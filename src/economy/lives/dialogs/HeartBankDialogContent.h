#pragma once

#include <vector>

#include "Tovu/panels/DialogContent.h"

class HeartBankCell;

/// Lists the banked lives, and lets the player take them out one at a time.
class HeartBankDialogContent : public Tovu::DialogContent {
 public:
  static constexpr const char* PATH = "Tovu/HeartBank/Prefabs/HeartbankDialogContent.prefab";

  /// The body alone, without a backdrop.
  static engine::Task<engine::Handle<HeartBankDialogContent>> Show(engine::ObjectRef parent);

 private:
  using CellRef = engine::Handle<HeartBankCell>;

  void SetUpHook() override;
  void StartHook() override;
  engine::Task<> Init();
  void UpdateSubheading();
  void OnFreeHeartUsed(CellRef cell);
  engine::Task<> FlyHeart();
  engine::Task<> ExplainRefusal(CellRef cell);

  /// Row i shows bank entry i, also while later rows are still being made.
  std::vector<CellRef> _heartBankCells;
  bool _isPlayingAnimation = false;
};
