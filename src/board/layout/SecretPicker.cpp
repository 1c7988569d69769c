/*
 * Draws the secret kinds of a level from its list of kinds, then rearranges that list around them.
 * The level's row of percentages decides how many kinds are drawn and from which stretch; goods
 * are dealt roughly in list order, so a position stands for how soon a kind appears. The
 * candidates are read before `SetTotalTypesSecretRelated` rewrites the list, since that changes
 * the positions. Without a row or candidates the result is empty and the list stays as it was.
 */
#include "board/layout/SecretPicker.h"

#include <algorithm>

#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/Lists.h"
#include "board/layout/Share.h"

namespace {

/// Beyond one for each secret kind, between these shares more goods get a cover.
constexpr float MIN_EXTRA_SHARE = 0.1F;
constexpr float MAX_EXTRA_SHARE = 0.4F;

}  // namespace

std::vector<int> SecretPicker::GetSecretRoriv() {
  const SecretPercent* row = _board.Context().Config->GetSecretRorivPercent(_board.Context().LevelIndex);
  if (!row) return {};
  const std::vector<int> candidates = GetCandidates(*row);
  const int kinds = std::min(Share(_board.Puzzle.RorivTypes, row->typePercent), Lists::Size(candidates));
  if (kinds <= 0) return {};

  BoardRandom& random = _board.Random();
  // With 10 kinds the bounds are 1 and 4. With 2 kinds both are cut off to 0.
  const int extraGoods = random.Range(Share(kinds, MIN_EXTRA_SHARE), Share(kinds, MAX_EXTRA_SHARE));
  const bool startsInFront = ConfigManager::SECRET_GOOD_RANGE.at(row->showRange).Low == 0;
  std::vector<int> picked = PickKinds(candidates, kinds, startsInFront);
  SetTotalTypesSecretRelated(picked);

  // Each pick goes in twice, so with its first entry it can come up three times at most, once for
  // each good of a set.
  std::vector<int> otherGoods = picked;
  Lists::Append(otherGoods, picked);
  Lists::Append(picked, Lists::Head(random.RandomSortList(otherGoods), extraGoods));
  return random.RandomSortList(picked);
}

std::vector<int> SecretPicker::GetCandidates(const SecretPercent& row) const {
  std::vector<int> covered = _board.TotalTypeList;
  const int length = Lists::Size(covered);
  std::erase_if(covered, [&](int type) { return _board.Context().Config->GetSecretResByType(type).empty(); });
  // Of 20 kinds, a share of 0.5 gives position 9, and a share of 0 is lifted from -1 to 0.
  const auto positionAt = [&](float share) { return std::min(length - 1, std::max(0, Share(length, share) - 1)); };
  const auto [low, high] = ConfigManager::SECRET_GOOD_RANGE.at(row.showRange);
  return Lists::Slice(covered, positionAt(low), positionAt(high) + 1);
}

std::vector<int> SecretPicker::PickKinds(std::vector<int> candidates, int count, bool isOneInFront) {
  std::vector<int> picked;
  // The candidates are still in list order, so the first `inFront` of them are the earliest to be
  // dealt. The one drawn is erased, so that the same entry is not drawn again below.
  const int inFront = std::min(_board.GetFrontLayerRorivCount(1, true), Lists::Size(candidates));
  if (isOneInFront && inFront >= 1) {
    const auto first = candidates.begin() + _board.Random().Below(inFront);
    picked.push_back(*first);
    candidates.erase(first);
  }
  Lists::Append(picked, Lists::Head(_board.Random().RandomSortList(candidates), count - Lists::Size(picked)));
  return picked;
}

void SecretPicker::SetTotalTypesSecretRelated(const std::vector<int>& secretPool) {
  const int inView = _board.GetFrontLayerRorivCount(2, true);
  std::vector<int> front = Lists::Head(_board.TotalTypeList, inView);
  std::vector<int> other = Lists::Tail(_board.TotalTypeList, inView);
  std::vector<int> secretKinds;
  std::vector<int> notSecret;
  for (const int type : front) (Lists::Contains(secretPool, type) ? secretKinds : notSecret).push_back(type);

  for (const int type : secretKinds) {
    std::vector<int> related = _board.Context().Config->GetSecretRelatedRoriv(type);
    // Two look-alikes wanted and one front secret with the same cover leave one to bring in.
    int wanted = 1;
    if (related.size() > 1) {
      wanted += _board.Random().Below(2);
      // A secret kind with the same cover is a look-alike already.
      for (const int secret : secretKinds) {
        if (Lists::RemoveFirst(related, secret)) --wanted;
      }
    }
    for (const int lookAlike : Lists::Head(related, wanted)) {
      // `front` changes as look-alikes come in, so one brought in for an earlier secret is found
      // here and not added twice.
      if (!Lists::Contains(front, lookAlike)) InsertOrSwapSecret(front, notSecret, other, lookAlike);
    }
  }
  // Kinds were replaced one for one, so the level has as many sets as before.
  Lists::Append(front, other);
  _board.TotalTypeList = std::move(front);
}

void SecretPicker::InsertOrSwapSecret(std::vector<int>& frontTypes, std::vector<int>& notSecretTypes,
                                      std::vector<int>& otherTypes, int relatedGood) {
  if (notSecretTypes.empty()) return;
  const int displaced = _board.Random().Pick(notSecretTypes);
  // What is left in `notSecretTypes` still stands in `frontTypes`, so the search finds it.
  frontTypes[Lists::IndexOf(frontTypes, displaced)] = relatedGood;
  const int formerPlace = Lists::IndexOf(otherTypes, relatedGood);
  if (formerPlace >= 0) otherTypes[formerPlace] = displaced;
  // Secret kinds and look-alikes brought in earlier are not in this list, so a later call cannot
  // push them out.
  Lists::RemoveFirst(notSecretTypes, displaced);
}
