/*
 * Lays the sets out in list order, three equal goods at a time, and then swaps goods towards the
 * back. `Shuffle` handles the front region first and then the three stretches behind it, each with
 * its own row of weights, so a later region may move on a good that an earlier one sent there.
 * `GetCurStep` draws the distance and `SwapRoriv` does the exchange. The search for runs comes
 * last, because the swaps can both leave and create them.
 */
#include "board/layout/SequenceShuffler.h"

#include "board/GameData.h"
#include "board/Lists.h"
#include "board/layout/Share.h"

namespace {

constexpr int SET = GameData::MATCH_SIZE;

/// The rows of `WEIGHT_MAP`: the three thirds behind the front region, and the front region itself.
enum WeightRow { FIRST_THIRD, SECOND_THIRD, LAST_THIRD, FRONT, FRONT_OF_REFRESH };

/// The chance, in percent, that a third good lands 1, 2, 3... sets later.
constexpr int WEIGHT_MAP[][7] = {
    {10, 30, 40, 10, 5, 5}, {15, 20, 15, 30, 10, 5, 5},   {20, 30, 15, 15, 15, 5},
    {40, 30, 20, 5, 5},     {10, 20, 15, 15, 15, 15, 10},
};

/// A long step carries a good this many sets further for each shelf: past the whole of the next row.
constexpr float LONG_STEP_PER_SHELF = 1.5F;
/// Percentage points of the chance of a long step.
constexpr float LONG_STEP_ALLOWANCE = 6.0F;
constexpr int LONG_STEP_WHEN_DIFFICULT = 5;

}  // namespace

std::vector<int> SequenceShuffler::Shuffle(bool isToolRefresh) {
  std::vector<int> roriv;
  for (const int type : _board.TotalTypeList) roriv.insert(roriv.end(), SET, type);

  const int front = _board.GetNormalShelfCount() * GameData::SHELF_SLOTS;
  // When the goods do not reach past the front region this is zero or negative, and the three
  // calls for the regions behind find nothing to do.
  const int third = (Lists::Size(roriv) - front) / 3;
  SwitchRoriv(roriv, 0, front, isToolRefresh ? FRONT_OF_REFRESH : FRONT);
  SwitchRoriv(roriv, front, front + third, FIRST_THIRD);
  SwitchRoriv(roriv, front + third, front + 2 * third, SECOND_THIRD);
  SwitchRoriv(roriv, front + 2 * third, Lists::Size(roriv), LAST_THIRD);

  // Breaking one run can make another behind it.
  SwitchContinuousRoriv(roriv, front, SET);
  SwitchContinuousRoriv(roriv, front, SET);
  return roriv;
}

void SequenceShuffler::SwitchRoriv(std::vector<int>& roriv, int begin, int end, int configIndex) {
  std::vector<int> used;
  for (int set = begin; set < Lists::Size(roriv) && set < end; set += SET) {
    if (Lists::Contains(used, set)) continue;
    // A step of 2 from set 0 gives target 6, and the goods at 2 and 8 change places. A target that
    // is taken gets one more draw, after which the set stays as it is.
    int target = set + SET * GetCurStep(configIndex);
    if (Lists::Contains(used, target)) target = set + SET * GetCurStep(configIndex);
    if (Lists::Contains(used, target)) continue;
    SwapRoriv(roriv, set + SET - 1, target + SET - 1);
    used.push_back(target);
  }
}

int SequenceShuffler::GetCurStep(int configIndex) {
  const auto& weights = WEIGHT_MAP[configIndex];
  int step = 0;
  // Walks along the weights until the draw is used up. In the `FRONT` row a 75 leaves 35 after the
  // first weight, 5 after the second and less than zero after the third, so the step is 2 and the
  // result 3. A row has to add up to 100, or a high draw would run past its end.
  for (int draw = _board.Random().Below(100) - weights[0]; draw > 0; draw -= weights[step]) ++step;

  const int shelves = _board.GetNormalShelfCount();
  int longStepChance = shelves;
  if (configIndex != FRONT) {
    // With 6 shelves and a ratio of 2 this gives 6, or 11 on a difficult level. A low ratio makes
    // it negative, and then no draw passes the test below.
    longStepChance = static_cast<int>(_board.GetDifficultRatio() * static_cast<float>(shelves) - LONG_STEP_ALLOWANCE);
    if (_board.IsDifficult) longStepChance += LONG_STEP_WHEN_DIFFICULT;
  }
  if (_board.Random().Below(100) <= longStepChance) {
    step += Share(shelves, LONG_STEP_PER_SHELF);
  }
  return step + 1;
}

void SequenceShuffler::SwitchContinuousRoriv(std::vector<int>& roriv, int begin, int count) {
  int type = -1;
  int run = 0;
  for (int pos = begin; pos < Lists::Size(roriv); ++pos) {
    run = roriv[pos] == type ? run + 1 : 1;
    // With a `count` of 3, the goods 5, 5, 5, 8 become 5, 5, 8, 5. When only one kind is left
    // there is nothing to swap with, and the run stays.
    const int other = run >= count ? FindDiffRoriv(roriv, type, pos) : -1;
    if (other >= 0) {
      SwapRoriv(roriv, pos, other);
      run = 1;
    }
    type = roriv[pos];
  }
}

int SequenceShuffler::FindDiffRoriv(const std::vector<int>& roriv, int type, int beginPos) {
  for (int pos = beginPos + 1; pos < Lists::Size(roriv); ++pos) {
    if (roriv[pos] != type) return pos;
  }
  // At the end of the list the other kind can only come from goods that the pass has gone by.
  for (int pos = beginPos - 1; pos >= 0; --pos) {
    if (roriv[pos] != type) return pos;
  }
  return -1;
}

void SequenceShuffler::SwapRoriv(std::vector<int>& roriv, int indexA, int indexB) {
  // A step near the end often points past the last good. The swap is then dropped and the good
  // stays in its place.
  const auto exists = [&](int index) { return index >= 0 && index < Lists::Size(roriv); };
  if (exists(indexA) && exists(indexB)) std::swap(roriv[indexA], roriv[indexB]);
}
