#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/IGameManager.h"
#include "economy/lives/FreeHeart.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class IHeartHud;

enum class FillHeartWay { Coin = 0, FreeHeart = 1 };

/// The player's lives, unlimited periods and heart bank. There is no timer: whatever asks about the lives first credits
/// those that have come back since the last time. Times are unix seconds.
class BaseHeartManager : public engine::Component, public IGameManager {
 public:
  /// The cap for regeneration, fills and free lives. A reward may go beyond it.
  int MAX_HEART = 5;
  /// Seconds for one life to come back.
  int RECOVER_TIME = 900;
  engine::Event<> OnHeartChanged;
  /// Lives were banked, or a banked one was used.
  engine::Event<> OnFreeHeartChanged;

  void Startup() override;
  /// Null: this game hands out no counter.
  virtual IHeartHud* GetCurrentHeartHud() const { return nullptr; }

  /// Credits the lives that have come back.
  void UpdateHeart();
  int GetHeartCount();
  /// The count as it stands, without crediting any.
  int StoredHeartCount() const;
  /// Whether a level may be started.
  bool IsHeartEnough();
  /// Exactly `MAX_HEART`.
  bool IsHeartFull();
  /// Seconds until the next life, or -1 with five lives or more.
  int GetRecoverTime();
  /// False when no life is left. An unlimited period spends none.
  bool UseHeart();
  /// False when the lives are full.
  bool AddHeart();
  /// Takes no coins itself.
  void FillFullHeart(FillHeartWay type);

  bool IsInfinite() const { return InfiniteLeftTime() > 0; }
  /// Negative once the period is over.
  int InfiniteLeftTime() const;
  /// Starts an unlimited period of that many seconds, or extends the running one.
  void AddInfinite(int time);

  /// Fills the lives up to the cap, and banks the rest.
  void AddFreeHeart(FreeHeartType type, const std::optional<std::string>& sourceName, int count);
  /// Moves a banked life into the count. Refused while the lives are full or unlimited.
  bool UseFreeHeart(int index);
  /// Oldest first.
  const std::vector<FreeHeart>& GetFreeHearts() const { return _freeHearts; }
  int GetTotalFreeHeartCount() const { return static_cast<int>(_freeHearts.size()); }
  /// The keys of a bank row's title and text. A team's life has no title key, and asking for one throws.
  static std::string GetCellLocalizationKey(FreeHeartType type);
  static std::string GetCellContentKey(FreeHeartType type);

  /// The moment from which the next life is counted.
  int LastRecoverHeartTime() const;
  void SetLastRecoverHeartTime(int value);
  int InfiniteHeartEndTime() const;
  void SetInfiniteHeartEndTime(int value);

 private:
  void Bind(engine::Fields& fields) override;
  engine::Task<> StartupAsync();
  void OnPause(bool isPaused);
  void Credit(int lives);
  void AddFreeHeartInner(const FreeHeart& life, int count);
  void LoadFreeHeartData();
  void MigrateFreeHeart();
  void SaveFreeHeartsData() const;
  void SetHeartSuperProperties() const;

  std::vector<FreeHeart> _freeHearts;
};
