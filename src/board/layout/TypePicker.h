#pragma once

#include <vector>

#include "board/ConfigManager.h"

class GameData;

/// Chooses the kinds of a level from the pools that the player has unlocked.
class TypePicker {
 public:
  explicit TypePicker(GameData& board);

  /// Fills the board's list with one kind for each of `count` sets. Kinds repeat when the pools run short.
  /// Throws when they offer none.
  void Pick(int count);

 private:
  /// The early levels: styles 1 and 2, evenly mixed.
  void SetTotalTypesS1(int count, ConfigManager::StylePools pool);
  /// The later levels: a first part of styles 1 and 2, then a rest that has style 3 too.
  void SetTotalTypesS2(int count, ConfigManager::StylePools pool);
  /// Fills the list up to `count` by going round `source`.
  void FillUp(int count, std::vector<int> source);
  /// Brings kinds that were unlocked just now into the front rows.
  void CheckAddUnlockRoriv();
  std::vector<int> GetAndRemoveFromList(std::vector<int>& list, int count, bool random);

  GameData& _board;
  std::vector<int>& _types;
};
