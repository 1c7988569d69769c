#pragma once

#include "board/ToolType.h"
#include "level_screens/LevelPopup.h"

/// Sells one tool or booster, the controller's `BuyToolType`, for coins or an ad.
class BuyToolPanel : public LevelPopup {
 public:
  static constexpr int TOOL_PRICE = 100;

  /// The item has been added.
  engine::Event<> AddToolEvent;

 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Task<> OnAdClick();
  void OnCoinClick();
  /// Grants the item and closes.
  void AddTool(const char* earnWay);
  const char* GetPurchaseRoute() const;

  ToolType _type = ToolType::Hint;
};
