// Looking at a level's board, and playing it.

#include <limits>

#include "board/GameData.h"
#include "drive/Command.h"
#include "drive/GameState.h"
#include "drive/LevelPlayer.h"
#include "engine/base/Time.h"
#include "level/GameController.h"
#include "level/ShelfScript.h"
#include "level/play/LevelParts.h"

namespace drive {
namespace {

// Each member goes in under its own name, so a script reaches it with a pointer such as
// /data/LeftTime.
Json DescribeData(const GameData& board) {
#define FIELD(name) \
  { #name, board.name }
  // clang-format off
  return {FIELD(FailCount), FIELD(NoTimeFailCount), FIELD(ReviveCount), FIELD(LeftTime), FIELD(TotalTime),
          FIELD(StarNum), FIELD(Duration), FIELD(AdBreakDuration), FIELD(ShowAdBreakCount), FIELD(LeftRoriv),
          FIELD(IsDifficult), FIELD(CurGoldenCollectCount), FIELD(HintUsed), FIELD(MoreTimeUsed), FIELD(RefreshUsed),
          FIELD(MaxCombo), FIELD(RocketDescCount), FIELD(ClockAddTime), FIELD(MatchedCount), FIELD(LastMatchTime),
          FIELD(MatchMoveCount), FIELD(NoMatchMoveFrontCount), FIELD(LastFrontSpace), FIELD(GoldCollectCount),
          FIELD(HiddenRorivPool), FIELD(ShelfCurDeep), FIELD(SingleList), FIELD(MoveList), FIELD(LockList),
          FIELD(MatchedTypes), FIELD(SecretList), FIELD(GoldenList), FIELD(MatchedSecretList),
          FIELD(MatchedGoldenList), FIELD(MatchGoldenCount), FIELD(TotalTypeList)};
  // clang-format on
#undef FIELD
}

// Puts each good's type at its slot and leaves null where a slot is empty: types 5 and 7 in slots
// 0 and 2 of a row of three give [5, null, 7]. The row has at least SHELF_SLOTS entries, even for
// a narrower shelf.
Json DescribeRow(const GoodList& goods, int width) {
  Json row(std::max(width, GameData::SHELF_SLOTS), nullptr);
  for (const GoodPtr& good : goods) row[good->ShelfPos] = good->Type;
  return row;
}

// Braces fix the order of the two reads from left to right, so the shelf is read before the slot.
Place ReadPlace(Arguments& in) { return {in.Integer(), in.Integer()}; }

const ReadyCheck LEVEL_TAKES_TOUCHES([] {
  const auto game = GameController::Current;
  const bool isAdShowing = engine::Time::Scale == 0;
  // Without a level there is nothing to wait for. The panel is tested before the level's end, so a
  // level that has ended counts as ready once a panel shows.
  if (!game || GameController::IsPanelShowing() || isAdShowing) return true;
  // A level that has ended is on its way to a panel or to the next level.
  if (LevelPlayer::IsOver(game)) return false;
  return game->IsTimeStart() && LevelPlayer::IsAtRest(*game);
});

const Command LEVEL("level NUMBER", [](Driver& driver, Arguments& in) { EnterLevel(driver, in.Integer()); });

const Command BOARD("board", [](Driver&, Arguments&) {
  const auto game = GameController::Current;
  if (!game || !game->Data) throw std::runtime_error("no level is being played");
  Json shelves = Json::array();
  // The rows come from the level's data, while the closed state and the position come from the
  // shelf in the scene.
  for (const auto& [index, shelf] : game->Shelfs) {
    const engine::Vec3 position = shelf->Object()->Position();
    shelves.push_back({{"front", DescribeRow(game->Data->Front(index), shelf->Width)},
                       {"back", DescribeRow(game->Data->Back(index), shelf->Width)},
                       {"closed", shelf->IsSoldOut},
                       {"x", position.x},
                       {"y", position.y}});
  }
  return Json{{"data", DescribeData(*game->Data)}, {"shelves", shelves}};
});

const Command MOVE("move SHELF SLOT SHELF SLOT", [](Driver& driver, Arguments& in) {
  // "move 2 0 5 1" goes from slot 0 of shelf 2 to slot 1 of shelf 5.
  const Place from = ReadPlace(in), to = ReadPlace(in);
  LevelPlayer(driver).Move(from, to);
});

const Command AUTOPLAY("autoplay [MOVES]", [](Driver& driver, Arguments& in) {
  // Without a number, the largest int serves as no limit.
  const int moves = in.Integer(std::numeric_limits<int>::max());
  return Json{{"result", LevelPlayer(driver).Autoplay(moves)}};
});

}  // namespace
}  // namespace drive
