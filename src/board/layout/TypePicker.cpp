/*
 * Writes the level's kinds straight into the board's list, one entry for each set. The level
 * decides between two mixes of the style pools; both take kinds out of their own copy of the
 * pools, and `FillUp` covers what these cannot supply. The order matters as much as the choice,
 * since the head of the list is dealt first. New unlocks come last, because they overwrite entries
 * of a list that must already be full.
 */
#include "board/layout/TypePicker.h"

#include <algorithm>

#include "board/GameData.h"
#include "board/Lists.h"
#include "board/format/LevelError.h"
#include "board/layout/Share.h"

namespace {

constexpr float EARLY_STYLE_2_SHARE = 0.45F;
constexpr float FIRST_PART_SHARE = 0.3F;
/// Entries of the rate tables.
constexpr int FIRST_PART_STYLE_2 = 1;
constexpr int REST_STYLE_2 = 3;
constexpr int REST_STYLE_3 = 4;
/// For this many levels after an unlock, up to so many of its kinds are dealt in front.
constexpr int NEW_KIND_LEVELS = 3;
constexpr int NEW_KINDS_SHOWN = 2;

}  // namespace

// `_types` refers to the board's own list, so board methods that read `TotalTypeList` see each
// change at once.
TypePicker::TypePicker(GameData& board) : _board(board), _types(board.TotalTypeList) {}

void TypePicker::Pick(int count) {
  const BoardContext& context = _board.Context();
  ConfigManager::StylePools pools = context.Config->GetRorivByStyleAt(context.LevelIndex);
  // `LevelIndex` counts from 0 and the limits count from 1.
  if (context.LevelIndex + 1 > ConfigManager::LEVEL_TYPES_LOGIC_MIDDLE1) {
    SetTotalTypesS2(count, std::move(pools));
  } else {
    SetTotalTypesS1(count, std::move(pools));
  }
  CheckAddUnlockRoriv();
}

void TypePicker::SetTotalTypesS1(int count, ConfigManager::StylePools pool) {
  // Of 10 kinds, 4 are of style 2. The next line asks for what is still missing, so style 1 also
  // makes up for a short style 2 pool. The list has to be empty at the start.
  Lists::Append(_types, GetAndRemoveFromList(pool[1], Share(count, EARLY_STYLE_2_SHARE), true));
  Lists::Append(_types, GetAndRemoveFromList(pool[0], count - Lists::Size(_types), true));
  _types = _board.Random().RandomSortList(_types);
  FillUp(count, _types);
}

void TypePicker::SetTotalTypesS2(int count, ConfigManager::StylePools pool) {
  const bool isLate = _board.Context().LevelIndex + 1 > ConfigManager::LEVEL_TYPES_LOGIC_MIDDLE2;
  const auto& rates = isLate ? ConfigManager::LEVEL_TYPES_RATE2 : ConfigManager::LEVEL_TYPES_RATE1;
  const int first = Share(count, FIRST_PART_SHARE);
  const int rest = count - first;
  // Of 10 kinds, 3 belong to the first part and 7 to the rest.
  const int firstStyle2 = std::min(Share(first, rates[FIRST_PART_STYLE_2]), Lists::Size(pool[1]));
  const int restStyle2 = std::min(Share(rest, rates[REST_STYLE_2]), Lists::Size(pool[1]));
  const int restStyle3 = std::min(Share(rest, rates[REST_STYLE_3]), Lists::Size(pool[2]));

  const auto appendPart = [&](std::initializer_list<int> countsByStyle) {
    // The place of a number in the braces picks the pool. Each part is shuffled by itself, which
    // keeps style 3 out of the first part.
    std::vector<int> part;
    int style = 0;
    for (const int wanted : countsByStyle) Lists::Append(part, GetAndRemoveFromList(pool[style++], wanted, true));
    Lists::Append(_types, _board.Random().RandomSortList(part));
  };
  appendPart({first - firstStyle2, firstStyle2});
  appendPart({rest - restStyle3 - restStyle2, restStyle2, restStyle3});
  // Style 1 kinds that are still unused come before repeats of kinds already chosen.
  FillUp(count, pool[0].empty() ? _types : pool[0]);
}

// `source` is a copy because callers may pass `_types` itself, which grows in the loop. Kinds 4,
// 9, 6 and a count of 5 give 4, 9, 6, 4, 9 when the list starts with those three.
void TypePicker::FillUp(int count, std::vector<int> source) {
  if (source.empty() && count > 0) throw LevelError("There are no kinds of goods to fill the level with");
  for (std::size_t next = 0; Lists::Size(_types) < count; ++next) _types.push_back(source[next % source.size()]);
}

std::vector<int> TypePicker::GetAndRemoveFromList(std::vector<int>& list, int count, bool random) {
  if (random) list = _board.Random().RandomSortList(list);
  std::vector<int> taken = Lists::Head(list, count);
  // Taken kinds leave the pool, so a later call for the same style does not get them again.
  list = Lists::Tail(list, count);
  return taken;
}

void TypePicker::CheckAddUnlockRoriv() {
  const auto unlock = _board.Context().Config->GetLastUnlockRoriv(_board.Puzzle.Index, NEW_KIND_LEVELS);
  if (!unlock) return;
  std::vector<int> newKinds = _board.Random().RandomSortList(unlock->ShowItems);
  std::erase_if(newKinds, [&](int type) { return Lists::Contains(_types, type); });
  newKinds = Lists::Head(newKinds, NEW_KINDS_SHOWN);

  // This is capped by the length of the list, so the copy below stays inside it. With 5 sets in
  // front and 2 new kinds, the first 3 entries stay, the next 2 are overwritten, and the 5 are
  // shuffled.
  const int inFront = _board.GetFrontLayerRorivCount(1, true);
  if (inFront < Lists::Size(newKinds)) return;
  std::vector<int> head = Lists::Head(_types, inFront - Lists::Size(newKinds));
  Lists::Append(head, newKinds);
  std::ranges::copy(_board.Random().RandomSortList(head), _types.begin());
}
