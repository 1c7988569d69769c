#include "board/layout/GuideLayout.h"

#include <algorithm>

#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/Lists.h"

namespace {

constexpr int FRONT = GoodData::FRONT_LINE;
constexpr int PAIR_SHELF = 4;
constexpr int THIRD_SHELF = 5;
/// The slot of the pair's shelf that the player drops the third good on.
constexpr int DROP_SLOT = 2;
/// (shelf, slot).
constexpr PuzzleNS::IVec2 GUIDE_SLOTS[] = {{PAIR_SHELF, 0}, {PAIR_SHELF, 1}, {THIRD_SHELF, 0}};
/// The secret goods of the tutorial, as positions in a random list of kinds.
constexpr int SECRET_KIND_POSITIONS[] = {0, 0, 1, 2, 2};

bool IsOnGuideSlot(const GoodData& good) {
  return good.ShelfLine == FRONT &&
         std::ranges::count(GUIDE_SLOTS, PuzzleNS::IVec2{good.ShelfIndex, good.ShelfPos}) > 0;
}

}  // namespace

// A layout again before the tutorial has run keeps the kinds of the first, as on any other level: new ones would be
// added to the old, and the tutorial, which points at the first of them, would no longer find that kind on its slots.
void GuideLayout::ArrangeGolden() {
  if (_board.GoldenList.empty() && _board.MatchedGoldenList.empty()) ChooseGolden();
  if (!_board.GoldenList.empty()) SwitchGuideRoriv(_board.GoldenList.front());
}

void GuideLayout::ArrangeSecret() {
  if (_board.SecretList.empty() && _board.MatchedSecretList.empty()) ChooseSecret();
  if (!_board.SecretList.empty()) SwitchGuideRoriv(_board.SecretList.front());
}

void GuideLayout::ChooseGolden() {
  const std::vector<int> kinds = KindsWith(&ConfigManager::GetGoldenResByType);
  if (kinds.empty()) return;
  const ConfigManager& config = *_board.Context().Config;
  const auto other = std::ranges::find_if(
      kinds, [&](int type) { return config.GetGoldenResByType(type) != config.GetGoldenResByType(kinds[0]); });
  _board.AddGoldenGood(kinds[0]);
  if (other != kinds.end()) _board.AddGoldenGood(*other);
}

void GuideLayout::ChooseSecret() {
  const std::vector<int> kinds = KindsWith(&ConfigManager::GetSecretResByType);
  // A refresh late in the level may find fewer than three kinds left.
  for (const int position : SECRET_KIND_POSITIONS) {
    if (position < Lists::Size(kinds)) _board.SecretList.push_back(kinds[position]);
  }
}

bool GuideLayout::IsArranged(const GameData& board) {
  if (board.ShelfCount() <= THIRD_SHELF || board.TryGetGoodData(PAIR_SHELF, FRONT, DROP_SLOT)) return false;
  const GoodPtr first = board.TryGetGoodData(PAIR_SHELF, FRONT, 0);
  return std::ranges::all_of(GUIDE_SLOTS, [&](PuzzleNS::IVec2 place) {
    return GameData::IsSameTypeRoriv(first, board.TryGetGoodData(place.X, FRONT, place.Y));
  });
}

std::vector<int> GuideLayout::KindsWith(PictureLookup picture) {
  std::vector<int> kinds = _board.Random().RandomSortList(_board.TotalTypeList);
  std::erase_if(kinds, [&](int type) { return (_board.Context().Config->*picture)(type).empty(); });
  return kinds;
}

void GuideLayout::SwitchGuideRoriv(int targetId) {
  PreSetGuideRorivPos();
  const auto isSpare = [&](const GoodPtr& good) { return good->Type == targetId && !IsOnGuideSlot(*good); };
  GoodList spare = _board.GetShowRoriv();
  const GoodPtr cleared = ClearDropSlot();
  std::erase_if(spare, [&](const GoodPtr& good) { return good == cleared || !isSpare(good); });
  if (cleared && isSpare(cleared)) spare.push_back(cleared);
  for (const auto [shelf, slot] : GUIDE_SLOTS) FillGuideSlot(shelf, slot, targetId, spare);
}

void GuideLayout::PreSetGuideRorivPos() {
  for (const auto [shelf, slot] : GUIDE_SLOTS) {
    if (_board.TryGetGoodData(shelf, FRONT, slot)) continue;
    for (int donor = 0; donor < PAIR_SHELF; ++donor) {
      if (_board.Front(donor).size() <= 1) continue;
      _board.MoveGoodToShelf(_board.Front(donor)[0], shelf, slot, FRONT, /*isLog=*/false);
      break;
    }
  }
}

GoodPtr GuideLayout::ClearDropSlot() {
  GoodPtr good = _board.TryGetGoodData(PAIR_SHELF, FRONT, DROP_SLOT);
  for (int shelf = 0; good && shelf < _board.ShelfCount(); ++shelf) {
    const int slot = _board.GetShelfEmptyPos(shelf, -1, FRONT);
    if (shelf == PAIR_SHELF || slot < 0) continue;
    _board.MoveGoodToPos(good, shelf, FRONT, slot, /*isLog=*/false);
    break;
  }
  return good;
}

void GuideLayout::FillGuideSlot(int shelf, int slot, int targetId, GoodList& spare) {
  const GoodPtr present = _board.TryGetGoodData(shelf, FRONT, slot);
  if (present && present->Type == targetId) return;

  if (!spare.empty()) {
    if (present) {
      GameData::SwitchTwoRoriv(present, spare.front(), /*changeShelf=*/false);
    } else {
      _board.MoveGoodToPos(spare.front(), shelf, FRONT, slot, /*isLog=*/false);
    }
    spare.erase(spare.begin());
    return;
  }

  std::vector<int>& pool = _board.HiddenRorivPool;
  const auto hidden = std::ranges::find(pool, targetId);
  if (hidden == pool.end()) return;
  if (present) {
    std::swap(present->Type, *hidden);
  } else {
    pool.erase(hidden);
    _board.Front(shelf).push_back(
        std::make_shared<GoodData>(GoodData{.Type = targetId, .ShelfIndex = shelf, .ShelfPos = slot}));
  }
}
