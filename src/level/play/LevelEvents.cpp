/*
 * Sends a level's analytics events, with figures gathered from the board, the user data and the
 * game's parts. LogEvent adds one common set of figures to whatever name it gets, and LogDoneEvent
 * builds on it for a win. LogFindItem reports a cleared set and then resets the board's counters,
 * so that the next report covers only the time since this one. The level number comes from the
 * stored puzzle index, so LogDoneEvent has to run before a win raises it.
 */
#include "level/play/LevelEvents.h"

#include <array>

#include "ads/AdManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/InventoryKeys.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/Managers.h"
#include "core/utils/TimeUtils.h"
#include "level/play/LevelParts.h"

namespace {

constexpr std::array ODD_MILESTONES{13, 14, 22, 32, 33, 64};

// The stored index counts from 0, the reported level from 1.
int LevelNumber() { return Managers::UserData->CurrentPuzzleIndex() + 1; }
int GoodsOf(const GameData& board) { return board.Puzzle.RorivTypes * GameData::MATCH_SIZE; }
// Shifts the rate onto a scale where a rate of 0 reads as 10, -20 as 0 and 20 as 20.
int DifficultyLevel() { return Managers::UserData->PuzzleDiffRate() / 2 + 10; }

/// The name of a kind of set, and how many of that kind have been cleared.
std::pair<const char*, int> Describe(const GameData& board, LevelEvents::SetKind kind) {
  const int golden = Lists::Size(board.MatchedGoldenList);
  const int secret = Lists::Size(board.MatchedSecretList);
  if (kind == LevelEvents::SetKind::Golden) return {"gold", golden};
  if (kind == LevelEvents::SetKind::Secret) return {"quest", secret};
  // Ordinary sets have no list of their own, so they are what remains. With 30 types, 20 sets
  // still on the board, 2 golden and 1 secret cleared, the count is 30 - 20 - 2 - 1 = 7.
  return {"normal", board.Puzzle.RorivTypes - board.LeftRoriv / GameData::MATCH_SIZE - golden - secret};
}

}  // namespace

void LevelEvents::LogEvent(const GameController& game, const std::string& name) {
  // Without a board there are no figures to read, so only the name is reported, under an event of
  // its own.
  if (!game.Data) return Managers::Analytics->LogEvent("Game_data_null", {{"name", name}});
  const GameData& board = *game.Data;
  const UserDataManager& user = *Managers::UserData;
  // The value of fail_reason follows the clock alone, so it is present whether or not the level
  // failed. The replays figure leaves out the current play, and found_items is the goods dealt
  // less those left.
  const EventParams figures{{"lv", LevelNumber()},
                            {"itemNum", GoodsOf(board)},
                            {"revives", board.ReviveCount},
                            {"duration", static_cast<int>(board.Duration)},
                            {"fails", board.FailCount},
                            {"stars", board.StarNum},
                            {"hints", board.HintUsed},
                            {"refresh", board.RefreshUsed},
                            {"freezes", board.MoreTimeUsed},
                            {"max_combo", board.MaxCombo},
                            {"diff_lv", DifficultyLevel()},
                            {"realtimerate", user.PuzzleTimeRate()},
                            {"playertimerate", user.PuzzleAverageTimeRate()},
                            {"lives", Managers::Inventory->GetAmount(InventoryKeys::HEART)},
                            {"fail_reason", board.LeftTime > 0 ? "NoSpace" : "TimeOut"},
                            {"found_items", GoodsOf(board) - board.LeftRoriv},
                            {"gold_count", board.GoldCollectCount},
                            {"replays", user.PlayCurrentLevelCount() - 1},
                            {"shelfs", board.ShelfCount()},
                            {"close_shelfs", game.Parts().Shelves.GetCurSoldOutShelfCount()},
                            {"isMovingLevel", board.MoveList.empty() ? 0 : 1},
                            {"moving_speed", GameUtils::GetMoveShelfSpeed()}};
  Managers::Analytics->LogEvent(name, figures);
}

void LevelEvents::LogDoneEvent(const GameController& game) {
  UserDataManager& user = *Managers::UserData;
  const int level = LevelNumber();
  LogEvent(game, "Game_finish");
  if (IsMilestone(level)) Managers::Analytics->LogEvent(fmt::format("Stage_clear_{}", level));
  // Revives count over all levels, so a player whose second one comes after level 18 is reported
  // at the next win. The stored flag keeps the event from being sent twice.
  if (level >= 18 && user.TotalRevive() >= 2 && !user.IsReportRevive2()) {
    Managers::Analytics->LogEvent("clear_18_and_revive_2");
    user.SetIsReportRevive2(true);
  }
  // The puzzle index has not gone up yet, so this passes the index of the level just won.
  Managers::Ads->SetGameLevel(user.CurrentPuzzleIndex());
}

// The steps widen as levels rise: 25 counts but 26 does not, 150 counts but 155 does not, 300
// counts but 350 does not, and from 1000 on only whole thousands do.
bool LevelEvents::IsMilestone(int level) {
  if (level < 10 || Lists::Contains(ODD_MILESTONES, level)) return true;
  if (level < 30) return level % 5 == 0;
  if (level < 200) return level % 10 == 0;
  return level % (level < 1000 ? 100 : 1000) == 0;
}

bool LevelEvents::ShouldLogFindEvent() {
  // The configured list is compared with level numbers that start at 1, not with indices.
  return Lists::Contains(Managers::CloudServices->GetListIntRemoteConfig(RemoteConfigKeys::LOG_GAME_MATCH_LEVELS),
                         LevelNumber());
}

void LevelEvents::LogFindItem(const GameController& game, int type, SetKind kind) {
  GameData& board = *game.Data;
  const UserDataManager& user = *Managers::UserData;
  const int64_t now = TimeUtils::GetUnixTimestamp();
  // The first match has none before it, so its item_duration comes out as 0.
  if (board.LastMatchTime <= 0) board.LastMatchTime = now;
  // The count is read from the board as it stands, so type_count includes this set only if the
  // board has already recorded it.
  const auto [kindName, typeCount] = Describe(board, kind);
  const EventParams figures{{"lv", LevelNumber()},
                            {"duration", static_cast<int>(board.Duration)},
                            {"itemNum", GoodsOf(board)},
                            {"hints", board.HintUsed},
                            {"refresh", board.RefreshUsed},
                            {"freezes", board.MoreTimeUsed},
                            {"diff_lv", DifficultyLevel()},
                            {"realtimerate", user.PuzzleTimeRate()},
                            {"playertimerate", user.PuzzleAverageTimeRate()},
                            {"found_items", GoodsOf(board) - board.LeftRoriv},
                            {"item_duration", now - board.LastMatchTime},
                            {"moves", board.MatchMoveCount},
                            {"move_items", board.MoveTypesList.size()},
                            {"show_shelfs", board.NoMatchMoveFrontCount},
                            {"left_space", board.LastFrontSpace},
                            {"combos", game.Combo()},
                            {"game_ts", board.ReviveCount},
                            {"item_type", kindName},
                            {"item_id", type},
                            {"type_count", typeCount},
                            {"replays", user.PlayCurrentLevelCount() - 1}};
  Managers::Analytics->LogEvent("Game_item_match", figures);

  // These resets must follow the event, whose figures are built from the same fields.
  // LastMatchTime becomes the start of the next item_duration.
  board.LastMatchTime = now;
  board.MatchMoveCount = 0;
  board.MoveTypesList.clear();
  board.NoMatchMoveFrontCount = 0;
}
