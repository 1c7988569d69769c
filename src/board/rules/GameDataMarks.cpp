// The board's golden and secret goods: when they are chosen, and how their marks reach the goods.

#include <algorithm>

#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/Lists.h"
#include "board/layout/GoldenPicker.h"
#include "board/layout/GuideLayout.h"
#include "board/layout/SecretPicker.h"

namespace {

/// The first golden levels come in a row; after them every second level is golden.
constexpr int GOLDEN_LEVELS_IN_A_ROW = 3;
constexpr int MIN_GOLDEN_KINDS = 2;
constexpr int MAX_GOLDEN_KINDS = 4;

}  // namespace

// Works on the level number counted from 1, not on the index. Were the stage level 10, levels 10,
// 11 and 12 would be golden, 13 not, and 14 again.
int GameData::GetGoldenCounts() const {
  const int level = Puzzle.Index + 1;
  if (level < ConfigManager::GOLDEN_STAGE_LEVEL) return 0;
  if (level % 2 == 1 && level >= ConfigManager::GOLDEN_STAGE_LEVEL + GOLDEN_LEVELS_IN_A_ROW) return 0;
  // 3 layers give 1, raised to 2; 5 layers give 3; 9 layers give 7, cut to 4.
  return std::clamp(GetLayersCount() - 2, MIN_GOLDEN_KINDS, MAX_GOLDEN_KINDS);
}

void GameData::CheckGolden() {
  if (IsGoldenTutorial()) return;
  // Both lists must be empty: once golden goods have been matched, an emptied GoldenList must not
  // lead to a second choice.
  if (GoldenList.empty() && MatchedGoldenList.empty()) GoldenPicker(*this).GetGoldenRoriv();
  CheckGoldenSet();
}

// Refills the quota of each type still in GoldenList, then spends it on the shown goods. It only
// ever sets a mark and takes none off.
void GameData::CheckGoldenSet() {
  for (const int type : GoldenList) _tempGoldenList[type] = MATCH_SIZE;
  for (const GoodPtr& good : GetShowRoriv()) {
    if (SetIsGolden(good->Type)) good->IsGolden = true;
  }
}

// Not a plain query: each true answer uses up one of the type's marks, so ask once per good.
bool GameData::SetIsGolden(int type) {
  const auto marks = _tempGoldenList.find(type);
  if (marks == _tempGoldenList.end() || marks->second <= 0) return false;
  --marks->second;
  return true;
}

void GameData::AddGoldenGood(int type) {
  if (!Lists::Contains(GoldenList, type)) GoldenList.push_back(type);
}

void GameData::GoldenMatched(int type, int count) {
  Lists::RemoveFirst(GoldenList, type);
  MatchedGoldenList.push_back(type);
  MatchGoldenCount += count;
}

// SecretList itself stays whole; marks are drawn from the working copy, where one entry pays for
// one good.
void GameData::CheckSecret() {
  if (IsSecretTutorial()) return;
  if (SecretList.empty() && MatchedSecretList.empty()) SecretList = SecretPicker(*this).GetSecretRoriv();
  _tempSecretList = SecretList;
}

bool GameData::SetIsSecret(int type) { return Lists::RemoveFirst(_tempSecretList, type); }

void GameData::SecretMatched(int type) {
  // Drops every entry of the type, whereas SetIsSecret takes one at a time.
  std::erase(SecretList, type);
  MatchedSecretList.push_back(type);
}

bool GameData::IsGoldenTutorial() const { return _context.LevelIndex == ConfigManager::GOLDEN_UNLOCK_LEVEL; }

bool GameData::IsSecretTutorial() const { return _context.LevelIndex == ConfigManager::SECRET_UNLOCK_LEVEL; }

void GameData::CheckGoldenTutorial() {
  if (!IsGoldenTutorial()) return;
  if (!_isGoldenTutorialDone) GuideLayout(*this).ArrangeGolden();
  CheckGoldenSet();
}

void GameData::CheckSecretTutorial() {
  if (!IsSecretTutorial()) return;
  if (!_isSecretTutorialDone) GuideLayout(*this).ArrangeSecret();
  // Starting from a full copy lets this run again: each shown good is marked or unmarked afresh.
  _tempSecretList = SecretList;
  for (const GoodPtr& good : GetShowRoriv()) good->IsSecret = SetIsSecret(good->Type);
}

// A done tutorial blocks only its own guide; otherwise the arrangement on the board decides.
bool GameData::CheckIsGuideCanShow(int goldenOrSecret) const {
  if (goldenOrSecret == SECRET_GUIDE && _isSecretTutorialDone) return false;
  if (goldenOrSecret == GOLDEN_GUIDE && _isGoldenTutorialDone) return false;
  return GuideLayout::IsArranged(*this);
}
