#pragma once

#include <vector>

class GameData;

/// Turns a board's list of sets into the order in which its goods are dealt.
///
/// Each set starts as three goods in a row, and its third good then changes place with that of a later set. How much
/// later is what makes a level hard: the player has to keep the pair around until the third comes out.
class SequenceShuffler {
 public:
  explicit SequenceShuffler(GameData& board) : _board(board) {}

  std::vector<int> Shuffle(bool isToolRefresh);

  /// From `begin` on, breaks up every run of `count` equal kinds.
  static void SwitchContinuousRoriv(std::vector<int>& roriv, int begin, int count);

 private:
  /// Sends the third goods of one region on, by the step weights of row `configIndex`.
  void SwitchRoriv(std::vector<int>& roriv, int begin, int end, int configIndex);
  /// How many sets later a third good lands.
  int GetCurStep(int configIndex);
  /// The nearest position of another kind, looking ahead first, or -1.
  static int FindDiffRoriv(const std::vector<int>& roriv, int type, int beginPos);
  static void SwapRoriv(std::vector<int>& roriv, int indexA, int indexB);

  GameData& _board;
};
