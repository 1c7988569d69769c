/*
 * Chooses the kinds of goods that become golden, until the board has as many as it needs.
 * GetGoldenRoriv first tries the visible front through GetShowGoldenRoriv, then looks for pairs in
 * the hidden pool and brings a third good near them, and last takes kinds from the shuffled pool.
 * The first two passes share _usedPictures, so that no picture is claimed twice. The board changes
 * on the way: goods in the pool may trade places, and a front good may be switched with one
 * behind.
 */
#include "board/layout/GoldenPicker.h"

#include <algorithm>

#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/Lists.h"

namespace {

/// The chance of a whole golden set in front and, failing that, of a golden pair in front.
constexpr int THREE_IN_VIEW_PERCENT = 30;
constexpr int PAIR_IN_VIEW_PERCENT = 70;
/// How far behind a pair in the pool its third good should come.
constexpr int THIRD_NEAREST = 5;
constexpr int THIRD_FARTHEST = 8;

/// The first position of the kind from `first` to `last`, or -1.
int FindBetween(const std::vector<int>& list, int type, int first, int last) {
  for (int pos = first; pos <= last && pos < Lists::Size(list); ++pos) {
    if (list[pos] == type) return pos;
  }
  return -1;
}

/// The third good of the pair that ends at `pairEnd`, when it is not where it should be: early, late or too close.
int FindStrayThird(const std::vector<int>& list, int pairEnd) {
  const int type = list[pairEnd];
  const int last = Lists::Size(list) - 1;
  const int beyond = pairEnd + THIRD_FARTHEST + 1;
  // Stops at pairEnd - 2, because the two positions after that are the pair itself.
  int found = pairEnd < last ? FindBetween(list, type, 0, pairEnd - 2) : -1;
  if (found < 0 && beyond < last) found = FindBetween(list, type, beyond, last);
  if (found < 0 && pairEnd + THIRD_NEAREST < last) {
    found = FindBetween(list, type, pairEnd + 1, pairEnd + THIRD_NEAREST - 1);
  }
  return found;
}

}  // namespace

void GoldenPicker::GetGoldenRoriv() {
  // Kinds already matched count towards the total: with 3 wanted and 1 matched, the passes go on
  // while GoldenList holds fewer than 2.
  const int need = _board.GetGoldenCounts() - Lists::Size(_board.MatchedGoldenList);
  const auto needsMore = [&] { return Lists::Size(_board.GoldenList) < need; };
  if (need <= 0) return;
  GetShowGoldenRoriv();

  std::vector<int>& pool = _board.HiddenRorivPool;
  const int halfRow = _board.GetFrontLayerRorivCount(2, false) * GameData::MATCH_SIZE / 2;
  // There is no step in the loop header, because GetTwoContinuousGoodForGolden moves `start`
  // forward itself, whether or not it finds a kind.
  for (int start = 0; needsMore() && start < Lists::Size(pool) - 1;) {
    const int type = GetTwoContinuousGoodForGolden(pool, start, halfRow);
    if (type != -1 && ClaimPicture(type)) _board.AddGoldenGood(type);
  }

  if (!needsMore()) return;
  for (const int type : _board.Random().RandomSortList(pool)) {
    // Tests against the kinds that are golden now, not against _usedPictures, so a picture that
    // was claimed earlier but not picked gets another chance.
    if (needsMore() && IsCanBeGolden(type)) _board.AddGoldenGood(type);
  }
}

void GoldenPicker::GetShowGoldenRoriv() {
  BoardRandom& random = _board.Random();
  const bool isThreeInView = random.Below(100) < THREE_IN_VIEW_PERCENT;
  // The second roll happens only if the first failed, so a whole set is tried in 30% of the cases,
  // a pair in 70% of the other 70%, which is 49%, and nothing in the remaining 21%.
  if (!isThreeInView && random.Below(100) >= PAIR_IN_VIEW_PERCENT) return;

  const GoodList front = _board.GetLineRoriv(GoodData::FRONT_LINE);
  std::vector<GoodList> candidates;
  for (const GoodList& set : GetThreeRorivInList(front)) {
    if (ClaimPicture(set[0]->Type)) candidates.push_back(set);
  }
  if (isThreeInView) {
    if (!candidates.empty()) _board.AddGoldenGood(random.Pick(candidates)[0]->Type);
    return;
  }

  std::vector<int> pairs;
  for (const int type : GetTwoContinuousGoodForGoldens(front, _board.GetLineRoriv(GoodData::BACK_LINE))) {
    if (ClaimPicture(type)) pairs.push_back(type);
  }
  if (!pairs.empty()) {
    _board.AddGoldenGood(random.Pick(pairs));
  } else if (!candidates.empty()) {
    // No pair has its third good behind it, so one is made by sending a good of a whole front set
    // to the back.
    HideOneOf(candidates);
  }
}

void GoldenPicker::HideOneOf(const std::vector<GoodList>& candidates) {
  // On at most two shelves, three goods stand either together or as a pair and a stray. The pair is left alone.
  const auto byShelf = Lists::GroupBy(_board.Random().Pick(candidates), &GoodData::ShelfIndex);
  // Groups of 2 and 1 give the single good, whichever group comes first. If the three share one
  // shelf there is one group, and its first good is taken.
  const GoodPtr stray = (byShelf.front().size() == 2 ? byShelf.back() : byShelf.front()).front();

  GoodList behind;
  for (int shelf = 0; shelf < _board.ShelfCount(); ++shelf) {
    const GoodList& row = _board.Back(shelf);
    // Golden kinds are left out, so the switch does not bring another golden good to the front.
    if (!row.empty() && !Lists::Contains(_board.GoldenList, row[0]->Type)) behind.push_back(row[0]);
  }
  if (behind.empty()) return;
  _board.AddGoldenGood(stray->Type);
  GameData::SwitchTwoRoriv(stray, _board.Random().Pick(behind), /*changeShelf=*/false);
}

std::vector<GoodList> GoldenPicker::GetThreeRorivInList(const GoodList& list) {
  std::vector<GoodList> sets = Lists::GroupBy(list, &GoodData::Type);
  std::erase_if(sets, [](const GoodList& goods) {
    // Three shelves would mean that no two of the goods stand together. HideOneOf relies on this
    // limit of two.
    return Lists::Size(goods) != GameData::MATCH_SIZE || Lists::GroupBy(goods, &GoodData::ShelfIndex).size() > 2;
  });
  return sets;
}

std::vector<int> GoldenPicker::GetTwoContinuousGoodForGoldens(const GoodList& frontList,
                                                              const GoodList& backList) const {
  std::vector<int> types;
  for (std::size_t i = 1; i < frontList.size(); ++i) {
    const int type = frontList[i]->Type;
    if (type != frontList[i - 1]->Type || Lists::Contains(types, type)) continue;
    // Exactly one good of the kind in the back line means that the third one waits right behind
    // the front.
    if (IsEligible(type) && std::ranges::count(backList, type, &GoodData::Type) == 1) types.push_back(type);
  }
  return types;
}

// Returns the kind of the next usable pair at or after `startIndex`, or -1, and moves `startIndex`
// to where the next search begins. For a pair that ends at position 4, the third good should be at
// 9 to 12; if it is elsewhere, it is swapped into that range.
int GoldenPicker::GetTwoContinuousGoodForGolden(std::vector<int>& list, int& startIndex, int gap) {
  const int size = Lists::Size(list);
  int pairEnd = startIndex + 1;
  while (pairEnd < size && (list[pairEnd] != list[pairEnd - 1] || !IsEligible(list[pairEnd]))) ++pairEnd;
  if (pairEnd >= size) {
    startIndex = size;
    return -1;
  }

  const int type = list[pairEnd];
  int third = FindBetween(list, type, pairEnd + THIRD_NEAREST, pairEnd + THIRD_FARTHEST);
  if (third < 0) {
    const int stray = FindStrayThird(list, pairEnd);
    // The pool holds no third good that could be moved, so the pair is passed over and the order
    // stays as it was.
    if (stray < 0) {
      startIndex = pairEnd + 1;
      return -1;
    }
    // Near the end both bounds are pulled in: with 12 goods and a pair ending at 8 they are 11 and
    // 12. The upper one can equal the size, so Range must leave it out for list[third] to exist.
    third =
        _board.Random().Range(std::min(size - 1, pairEnd + THIRD_NEAREST), std::min(size, pairEnd + THIRD_FARTHEST));
    // FindStrayThird finds nothing for a pair that ends the pool, so `third` is behind the pair
    // here and the swap cannot break it.
    std::swap(list[stray], list[third]);
  }
  // Skipping `gap` more positions spreads the golden sets over the pool: a third good at 9 and a
  // gap of 6 resume the search at 15.
  startIndex = gap + third;
  return type;
}

bool GoldenPicker::IsCanBeGolden(int type) const {
  return IsEligible(type) &&
         std::ranges::none_of(_board.GoldenList, [&](int golden) { return PictureOf(golden) == PictureOf(type); });
}

bool GoldenPicker::IsEligible(int type) const {
  // An empty picture name rules a kind out, as does a place in SecretList.
  return !PictureOf(type).empty() && !Lists::Contains(_board.SecretList, type);
}

// More than a test: success records the picture, so a second call for the same kind, or for
// another kind with that picture, returns false.
bool GoldenPicker::ClaimPicture(int type) {
  if (!IsEligible(type) || Lists::Contains(_usedPictures, PictureOf(type))) return false;
  _usedPictures.push_back(PictureOf(type));
  return true;
}

const std::string& GoldenPicker::PictureOf(int type) const { return _board.Context().Config->GetGoldenResByType(type); }
