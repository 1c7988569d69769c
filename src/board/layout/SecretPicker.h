#pragma once

#include <vector>

class GameData;
struct SecretPercent;

/// Chooses which goods of a level come under a cover, before the level is dealt.
class SecretPicker {
 public:
  explicit SecretPicker(GameData& board) : _board(board) {}

  /// One kind for each secret good. May change the board's list of kinds.
  std::vector<int> GetSecretRoriv();

 private:
  /// The kinds with a cover, from the stretch of the level that the row names.
  std::vector<int> GetCandidates(const SecretPercent& row) const;
  std::vector<int> PickKinds(std::vector<int> candidates, int count, bool isOneInFront);
  /// Pulls kinds with the same cover into the first two rows, so that a silhouette does not give the secret away.
  void SetTotalTypesSecretRelated(const std::vector<int>& secretPool);
  /// Puts `relatedGood` in place of a plain front kind, which moves to where it was or else leaves the level.
  void InsertOrSwapSecret(std::vector<int>& frontTypes, std::vector<int>& notSecretTypes, std::vector<int>& otherTypes,
                          int relatedGood);

  GameData& _board;
};
