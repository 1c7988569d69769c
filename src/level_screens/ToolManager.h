#pragma once

#include <string>

#include "core/IGameManager.h"
#include "engine/base/Handle.h"
#include "engine/tasks/Task.h"

/// Seeds the starting stock, says which boosters are unlocked, and keeps their periods of unlimited use.
/// The stock itself lives in the inventory.
class ToolManager : public IGameManager, public engine::Tracked {
 public:
  /// The win-streak booster, the "Lily", grows with each win in a row up to this level.
  static constexpr int MAX_BOOSTER_LEVEL = 3;

  /// The goods that the rocket booster removes.
  int RocketItemDesc = 9;
  /// The seconds that the hourglass booster adds.
  int ClockTimeAdd = 15;
  /// Each is cleared to skip its part of one opening sequence, which sets it again.
  bool NeedShowBoosterPanel = true;
  bool NeedShowBoosterAnim = true;

  void Startup() override { InitTool(); }
  /// Also after a change of account, so that a fresh save gets the starting stock.
  engine::Task<> InitTool();

  bool IsBoosterEnable() const;
  /// A level number, or -1 while boosters are switched off.
  int GetLilyToolOpenLevel() const;
  bool IsLilyToolEnable() const;

  /// The seconds left of a booster's unlimited period, by its inventory key.
  int GetToolLimitTime(const std::string& key) const;
  /// Extends the running period, or starts one. False for less than a second.
  bool AddToolLimitTime(const std::string& key, int addDuration);

 private:
  static int GetUnlimitedDuration(const std::string& key);
  static int GetUnlimitedBeginTime(const std::string& key);
  static void SetUnlimitedDuration(const std::string& key, int duration, int beginTime);
};
