/*
 * After a win, turns the player's fails and pace into changes of two stored rates, one for time
 * and one for difficulty. The two updates gather the figures, while TimeRateChange and
 * DifficultyChange work on their arguments alone. Both updates read the current and the previous
 * fail count, so they must run before the win moves those on.
 */
#include "level/play/AdaptiveRates.h"

#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "board/RemoteConfigKeys.h"
#include "core/Managers.h"

namespace {

constexpr int FIRST_ADAPTIVE_INDEX = 60;
constexpr int AVERAGED_LEVELS = 3;
/// From so many fails on one level the player counts as struggling.
constexpr int MANY_FAILS = 3;

int SpareRateNeeded(int levelIndex) {
  if (levelIndex < 150) return 5;
  return levelIndex < 250 ? 3 : 2;
}

}  // namespace

void AdaptiveRates::UpdateTimeRate(const GameData& board) {
  UserDataManager& user = *Managers::UserData;
  const auto goods = static_cast<float>(board.Puzzle.RorivTypes * GameData::MATCH_SIZE);
  // Tenths of a second for each good: 180 seconds over 90 goods give 20.
  user.UpdateTimeRate(static_cast<int>(board.Duration / goods * 10), AVERAGED_LEVELS);

  const Standing standing{.LevelIndex = user.CurrentPuzzleIndex(),
                          .WinsToday = user.FinishPuzzleCountToday(),
                          .SpareRate = user.PuzzleTimeRate() - user.PuzzleAverageTimeRate(),
                          .Fails = user.CurFailCount(),
                          .TimeOuts = board.NoTimeFailCount,
                          .FailsBefore = user.LastFailCount()};
  const int margin = Managers::CloudServices->GetIntRemoteConfig(RemoteConfigKeys::TIME_CONTROL_DELTA);
  if (const int change = TimeRateChange(standing, margin)) user.AddTimeRate(change);
}

int AdaptiveRates::TimeRateChange(const Standing& standing, int margin) {
  // The day's first level is a warm-up.
  if (standing.LevelIndex < FIRST_ADAPTIVE_INDEX || standing.WinsToday < 2) return 0;
  // The sum is made in 64 bits, so that a huge configured margin cannot overflow it. At level
  // index 200 with a margin of 2, a spare rate of 4 falls short of 3 + 2.
  if (standing.SpareRate < SpareRateNeeded(standing.LevelIndex) + int64_t{margin}) {
    if (standing.Fails >= MANY_FAILS) return 3;
    return standing.TimeOuts > 0 ? 1 : 0;
  }
  const bool isAtEase = standing.Fails <= 0 && standing.FailsBefore <= 0;
  // Only even level indices cut the allowance, so it never shrinks on two levels running.
  return isAtEase && standing.LevelIndex % 2 == 0 ? -3 : 0;
}

void AdaptiveRates::UpdateGameDifficult() {
  UserDataManager& user = *Managers::UserData;
  user.AddDiffRate(DifficultyChange(user.CurFailCount(), user.LastFailCount()));
}

int AdaptiveRates::DifficultyChange(int fails, int failsBefore) {
  if (fails >= MANY_FAILS) return -20;
  if (fails > 0 && failsBefore > 0) return -10;
  // One fail now and none before gives 4; a clean pair of levels gives 10.
  return fails > 0 || failsBefore > 0 ? 4 : 10;
}
