/*
 * Works out the difficulty, the sold-out rule and the shelf movement from the level number alone,
 * without state. Early levels are looked up in fixed lists or ruled out, and later ones follow
 * patterns that repeat.
 */
#include "board/LevelSchedule.h"

#include <array>

#include "board/ConfigManager.h"
#include "board/Lists.h"

using Config = ConfigManager;

DifficultLevel LevelSchedule::Difficulty(int level) {
  const auto lookUp = [](int key, const auto& hard, const auto& superHard) {
    if (Lists::Contains(hard, key)) return DifficultLevel::Hard;
    return Lists::Contains(superHard, key) ? DifficultLevel::SuperHard : DifficultLevel::Normal;
  };
  if (level > Config::DIFFICULT_SEPARATE_LEVEL) {
    // Past the separating level the last digit decides, so level 1047 is looked up as 7. A digit
    // in both lists would count as hard.
    return lookUp(level % 10, Config::DIFFICULT_TAIL, Config::SUPAR_DIFFICULT_TAIL);
  }
  return lookUp(level, Config::DIFFICULT_LEVELS, Config::SUPAR_DIFFICULT_LEVELS);
}

bool LevelSchedule::IsSoldOut(int level) {
  if (level <= Config::SOLD_OUT_LEVEL_STAGE_1) return Lists::Contains(Config::SOLD_OUT_LEVEL_LIST_1, level);
  // Runs from 0 to the loop length less 1. The last level of a cycle has position 0.
  const int position = (level - Config::SOLD_OUT_LEVEL_STAGE_1) % Config::SOLD_OUT_LEVEL_LOOP;
  return Lists::Contains(Config::SOLD_OUT_LEVEL_LIST_2, position);
}

int LevelSchedule::MoveOrdinal(int level) {
  const auto inStage = [](int levelsIn, const auto& positions, int earlier) {
    const int position = Lists::IndexOf(positions, levelsIn % Config::MOVE_LEVEL_LOOP);
    // Each full cycle behind adds one ordinal per listed position. With a loop of 10 and positions
    // 3 and 7, the 17th level in gives 1 * 2 + 1 = 3.
    return position < 0 ? -1 : earlier + levelsIn / Config::MOVE_LEVEL_LOOP * Lists::Size(positions) + position;
  };
  if (level <= Config::MOVE_LEVEL_STAGE_1) return -1;
  if (level <= Config::MOVE_LEVEL_STAGE_2)
    return inStage(level - Config::MOVE_LEVEL_STAGE_1, Config::MOVE_LEVEL_LIST_1, 0);
  // Lets the ordinals of the second stage go on from the full cycles of the first.
  constexpr int FIRST_STAGE_CYCLES =
      (Config::MOVE_LEVEL_STAGE_2 - Config::MOVE_LEVEL_STAGE_1) / Config::MOVE_LEVEL_LOOP;
  return inStage(level - Config::MOVE_LEVEL_STAGE_2, Config::MOVE_LEVEL_LIST_2,
                 FIRST_STAGE_CYCLES * Lists::Size(Config::MOVE_LEVEL_LIST_1));
}

float LevelSchedule::MoveSpeed(int ordinal) {
  constexpr std::array FIRST_SPEEDS{1.2F, 1.4F, 1.6F, 1.6F, 2.0F};
  constexpr std::array LATER_SPEEDS{2.0F, 1.6F};
  if (ordinal < 0) return 1.0F;
  // After the first five, even ordinals get 2.0 and odd ones 1.6.
  return ordinal < Lists::Size(FIRST_SPEEDS) ? FIRST_SPEEDS[ordinal] : LATER_SPEEDS[ordinal % 2];
}
