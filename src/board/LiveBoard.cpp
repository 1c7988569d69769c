// Where the board meets the running game: the live board, and what it is told of the player.

#include <limits>

#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "board/PuzzleStore.h"
#include "board/RemoteConfigKeys.h"
#include "core/Managers.h"
#include "home/events/streak/HomeEventStreak.h"
#include "platform/RandomSource.h"
#include "platform/WallClock.h"

// Empty until `Current` is first called, and again after `ClearCurrent`.
std::shared_ptr<GameData> GameData::_current;

// Creates the board on first use from the stored puzzle. Later calls share that same board, even
// if the player's data has changed since.
std::shared_ptr<GameData> GameData::Current() {
  if (!_current) _current = Create(Managers::PuzzleStore->LoadCurrentPuzzle(), BoardContext::Current());
  return _current;
}

// Drops just this reference. Whoever still holds the old board keeps it alive, while the next
// `Current` builds a new one.
void GameData::ClearCurrent() { _current.reset(); }

// Takes a snapshot: apart from `Config`, which is a pointer to the shared tables, later changes do
// not reach it.
BoardContext BoardContext::Current() {
  const UserDataManager& player = *Managers::UserData;
  return {
      .Config = &*Managers::Config,
      .LevelIndex = player.CurrentPuzzleIndex(),
      .IsSoldOut = GameUtils::IsSoldOutLevel(-1),
      .IsAdjustOpen = Managers::CloudServices->GetIntRemoteConfig(RemoteConfigKeys::OPEN_PUZZLE_ADJUST) > 0,
      .PuzzleDiffRate = player.PuzzleDiffRate(),
      .PuzzleTimeRate = player.PuzzleTimeRate(),
      .StreakState = HomeEventStreak::GetStreakState(),
      .UnixTime = platform::Clock().UnixSeconds(),
      .Seed = BoardRandom::NewSeed(),
  };
}

std::uint32_t BoardRandom::NewSeed() { return platform::Random().Range(0, std::numeric_limits<int>::max()); }
