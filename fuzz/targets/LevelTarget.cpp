// Level files: read, laid out and played with every tool. An input is MessagePack, or JSON that stands for it.

#include <memory>

#include "board/ConfigManager.h"
#include "board/LevelSchedule.h"
#include "board/PuzzleResolver.h"
#include "board/console/AdminPuzzle.h"
#include "board/format/LevelFile.h"
#include "fuzz/Mutator.h"
#include "fuzz/Target.h"
#include "platform/OutsideJson.h"

namespace fuzz {
namespace {

using PuzzleNS::Puzzle;

constexpr unsigned LEVELS = 400;
constexpr int PASSES_BETWEEN_TOOLS = 3;
constexpr int ROCKET_SETS = 3;

std::string Packed(std::string_view input) {
  const platform::Json value = platform::ParseOutsideJson(input);
  if (!value.is_object()) return std::string(input);
  std::string bytes;
  platform::Json::to_msgpack(value, bytes);
  return bytes;
}

/// False if `work` turns the file down in the one way that it may.
bool Accepts(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const LevelError&) {
    return false;
  }
}

void Play(Puzzle puzzle, const ConfigManager& config) {
  // In the game the index comes from the player's level, not from the file.
  puzzle.Index = static_cast<int>(static_cast<unsigned>(puzzle.Index) % LEVELS);
  const BoardContext context{.Config = &config,
                             .LevelIndex = puzzle.Index,
                             .IsSoldOut = LevelSchedule::IsSoldOut(puzzle.Index + 1),
                             .IsAdjustOpen = puzzle.IsDifficult > 0,
                             .Seed = static_cast<uint32_t>(puzzle.RandomCount)};
  const std::shared_ptr<GameData> board = GameData::Create(puzzle, context);
  PuzzleResolver player;
  player.SetGameData(board);
  const auto playOn = [&] {
    for (int pass = 0; pass < PASSES_BETWEEN_TOOLS && !board->IsGameDone() && !board->IsGameFail(); ++pass) {
      player.StartAi();
    }
    return !board->IsGameDone();
  };

  if (!playOn()) return;
  board->UseHint();
  board->CheckFrontEmpty(GameData::ALL_SHELVES);
  board->UpdateBackRoriv();
  board->DescTypes(ROCKET_SETS);
  if (!playOn()) return;
  board->RefreshRoriv(/*isToolRefresh=*/true);
  playOn();
}

Target::Run Prepare() {
  const auto config = std::make_shared<ConfigManager>();
  config->Startup();
  return [config](std::string_view input) {
    const std::string bytes = Packed(input);
    Accepts([&] { Brisko::Scripts::Admin::AdminPuzzleFormatter::Deserialize(bytes); });
    const bool isIndex = Accepts([&] { LevelFile::Deserialize<PuzzlePkg>(bytes).GetClassicId(LEVELS, 1); });
    return Accepts([&] { Play(LevelFile::Deserialize<Puzzle>(bytes), *config); }) || isIndex;
  };
}

std::string Mutate(Mutator& mutator, std::string_view input) {
  return mutator.OneIn(10) ? mutator.Bytes(Packed(input)) : mutator.Text(input);
}

const TargetEntry LEVEL({"level", Prepare, Mutate});

}  // namespace
}  // namespace fuzz
