#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "board/BoardContext.h"
#include "board/BoardRandom.h"
#include "board/FailReason.h"
#include "board/GoodData.h"
#include "board/format/IVec2.h"
#include "board/format/Puzzle.h"

struct PuzzleAdjustInfo;

/// The board of one level: every good on every shelf, the goods still to come, the level's counters, and the rules.
///
/// One move is `IsShelfFull` on the target, `MoveGoodToShelf`, `CheckMatch`, `CheckFrontEmpty`, and then `IsGameDone`
/// or `IsNoMatch`. The board draws nothing and knows the rest of the game only through its `BoardContext`.
/// Its rules are in board/rules; the steps that lay a level out are in board/layout.
class GameData {
 public:
  /// Dealing and the space counts treat every ordinary shelf as this wide.
  static constexpr int SHELF_SLOTS = 3;
  /// The one slot of a single shelf.
  static constexpr int SINGLE_SLOT = 1;
  static constexpr int MAX_SHELF_WIDTH = 10;
  /// Goods of a kind that clear together.
  static constexpr int MATCH_SIZE = 3;
  /// Stands for every shelf in `CheckMatch` and `CheckFrontEmpty`.
  static constexpr int ALL_SHELVES = -1;
  /// The arguments of `CheckIsGuideCanShow`.
  static constexpr int GOLDEN_GUIDE = 0;
  static constexpr int SECRET_GUIDE = 1;

  /// The live board, laid out for the player's level on first use. Throws when that level cannot be played.
  static std::shared_ptr<GameData> Current();
  /// Drops the live board. Whoever still holds it may go on using it.
  static void ClearCurrent();
  /// Lays out a board of its own: a `GameDataSoldOut` when the context says so. Throws `LevelError`.
  static std::shared_ptr<GameData> Create(PuzzleNS::Puzzle puzzle, const BoardContext& context);

  /// An empty board, waiting for `InitPuzzle`. The constructor cannot call that itself and reach the overrides.
  explicit GameData(const BoardContext& context) : _context(context), _random(context.Seed) {}
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;
  virtual ~GameData() = default;

  /// Applies the level's adjustment, sets the clock and lays the level out.
  virtual void InitPuzzle(PuzzleNS::Puzzle puzzle);

  PuzzleNS::Puzzle Puzzle;
  int FailCount = 0;
  int NoTimeFailCount = 0;
  int ReviveCount = 0;
  int LeftTime = 0;
  int TotalTime = 0;
  int StarNum = 0;
  /// Seconds played.
  float Duration = 0;
  /// Seconds since the last ad break.
  float AdBreakDuration = 0;
  int ShowAdBreakCount = 0;
  /// Goods still in the level, shown or hidden.
  int LeftRoriv = 0;
  bool IsDifficult = false;
  int CurGoldenCollectCount = 0;
  int HintUsed = 0;
  int MoreTimeUsed = 0;
  int RefreshUsed = 0;
  int MaxCombo = 0;
  /// Goods that the rocket removed.
  int RocketDescCount = 0;
  int ClockAddTime = 0;
  int MatchedCount = 0;
  /// Unix time.
  std::int64_t LastMatchTime = 0;
  /// Logged moves since the last match report, and those of them that made no match.
  int MatchMoveCount = 0;
  int NoMatchMoveFrontCount = 0;
  int LastFrontSpace = 0;
  /// Golden goods cleared by matches.
  int GoldCollectCount = 0;
  /// By shelf, then by line. A row lists its goods in order of arrival, not by slot.
  std::vector<std::array<GoodList, 2>> ShowRoriv;
  /// The goods moved since the last match report.
  GoodList MoveTypesList;
  /// The kinds of the goods that are on no shelf yet, next one first.
  std::vector<int> HiddenRorivPool;
  /// For an ordinary shelf, the rows it may still get. For a single shelf, the goods it holds or will get.
  std::vector<int> ShelfCurDeep;
  /// Shelf indexes. Nothing fills `LockList` yet.
  std::vector<int> SingleList;
  std::vector<int> MoveList;
  std::vector<int> LockList;
  /// One kind for each set that has left the level.
  std::vector<int> MatchedTypes;
  /// One kind for each secret good still in the level.
  std::vector<int> SecretList;
  /// The golden kinds still in the level.
  std::vector<int> GoldenList;
  std::vector<int> MatchedSecretList;
  std::vector<int> MatchedGoldenList;
  int MatchGoldenCount = 0;
  /// One kind for each set of the latest layout, in the order they were laid out.
  std::vector<int> TotalTypeList;

  // Shelves and goods.

  const BoardContext& Context() const { return _context; }
  BoardRandom& Random() { return _random; }
  int ShelfCount() const { return std::ssize(Puzzle.Shelfs); }
  GoodList& Front(int shelfIndex) { return ShowRoriv.at(shelfIndex)[GoodData::FRONT_LINE]; }
  GoodList& Back(int shelfIndex) { return ShowRoriv.at(shelfIndex)[GoodData::BACK_LINE]; }
  const GoodList& Front(int shelfIndex) const { return ShowRoriv.at(shelfIndex)[GoodData::FRONT_LINE]; }
  const GoodList& Back(int shelfIndex) const { return ShowRoriv.at(shelfIndex)[GoodData::BACK_LINE]; }
  /// Every good in view, shelf by shelf, front row first.
  GoodList GetShowRoriv() const;
  /// The goods of one line of all shelves.
  GoodList GetLineRoriv(int line) const;

  bool IsSingleShelf(int shelfIndex) const;
  bool IsMoveShelf(int index) const;
  bool IsLockShelf(int index) const;
  /// Whether the shelf takes drops and deals: it is neither single nor closed.
  virtual bool IsOpenShelf(int index) const { return !IsSingleShelf(index); }
  virtual int GetNormalShelfCount() const;
  /// How many shelves the lock rule would lock on this level.
  int GetLockShelfCount() const;
  int GetCurShelfDeep(int index) const;
  void DescDeep(int shelfIndex);
  /// The goods in both rows of one shelf.
  int GetSingleShelfCurCount(int index) const;
  /// The goods in the front rows of all single shelves.
  int GetSingleShelfCurCount() const;
  /// The goods that the single shelves have yet to get.
  int GetSingleShelfNeedCount() const;

  /// The good in a slot, or null.
  GoodPtr TryGetGoodData(int shelfIndex, int line, int pos) const;
  /// Where the good's slot stands in the list of its row, or -1.
  int TryGetGoodListPos(const GoodData& good) const;
  std::map<int, GoodPtr> GetGoodDataMapInShelfLine(int shelfIndex, int line) const;
  static bool IsSameTypeRoriv(const GoodPtr& goodA, const GoodPtr& goodB);

  void AddTime(int time) { LeftTime += time; }
  void DescTime(int time) { LeftTime -= time; }
  void UpdateLastFrontSpace() { LastFrontSpace = GetFrontShelfSpace(); }

  // Moves, matches and refill. A moved good is taken by value, since it may be an entry of the row it leaves.

  /// Whether the shelf refuses a drop. A single shelf always does.
  bool IsShelfFull(int index) const;
  /// The slot that a good aimed at `pos` takes (-1 aims at none), or -1 when the row is full.
  int GetShelfEmptyPos(int shelfIndex, int pos, int line) const;
  /// The player's move. Does nothing when the shelf is full or the good already stands there.
  void MoveGoodToShelf(GoodPtr good, int index, int pos, int line, bool isLog);
  /// A move to an exact free slot of either row.
  void MoveGoodToPos(GoodPtr good, int index, int line, int pos, bool isLog);
  /// Clears at most one set from each front row, and lists what it cleared.
  std::vector<MatchData> CheckMatch(int shelfIndex);
  /// Brings back rows forward where the front is empty, refills behind them, and lists those shelves.
  virtual std::vector<int> CheckFrontEmpty(int shelfIndex);
  bool IsShelfNeedMove(int shelfIndex) const;
  /// Refills the back rows that a hint emptied, and lists the shelves it tried.
  std::vector<int> UpdateBackRoriv();

  // Winning and failing.

  bool IsGameDone() const;
  bool IsShowRorivClear() const;
  virtual FailReason IsNoMatch() const;
  bool IsGameFail() const { return IsNoMatch() != FailReason::NotFail; }
  virtual int GetFrontShelfSpace() const;
  /// A kind with three goods in front, or -1.
  int GetFrontTipType() const;
  bool HasMatchedInFront() const { return GetFrontTipType() >= 0; }
  /// (kind, count) of the most frequent kind; the earliest wins a tie. (-1, 0) for no goods.
  static PuzzleNS::IVec2 GetMaxType(const GoodList& items);

  // Tools and boosters.

  /// The three goods that a hint would take, with placeholders for those in the pool.
  GoodList FindMatch() const;
  /// Clears one set and returns those of its goods that stood on shelves. Call `UpdateBackRoriv` afterwards.
  GoodList UseHint();
  /// Lays the remaining goods out again, as new objects.
  void RefreshRoriv(bool isToolRefresh);
  /// The rocket: removes up to `typeCount` whole sets from the pool, and lists their kinds.
  std::vector<int> DescTypes(int typeCount);
  std::vector<int> GetHiddenMatchedTypes() const;
  /// Shuffles the goods in view among their places.
  void ExchangeFronts();

  // Golden and secret goods, and their tutorials.

  /// How many golden kinds this level should have.
  int GetGoldenCounts() const;
  void AddGoldenGood(int type);
  void SetShowGoodGolden(int type) { AddGoldenGood(type); }
  void GoldenMatched(int type, int count);
  void SecretMatched(int type);
  bool IsGoldenTutorial() const;
  bool IsSecretTutorial() const;
  /// Whether the board stands as the tutorial (`GOLDEN_GUIDE` or `SECRET_GUIDE`) needs it.
  bool CheckIsGuideCanShow(int goldenOrSecret) const;
  void GoldenTutorialDone() { _isGoldenTutorialDone = true; }
  void SecretTutorialDone() { _isSecretTutorialDone = true; }

  // What the layout steps ask of the board.

  /// How far apart a set is dealt: 0.8 for a struggling player, up to 4.
  float GetDifficultRatio() const;
  /// The rows that the level's goods fill.
  int GetLayersCount() const;
  /// The sets that fit in the first `layer` rows (`isAdd`), or in that row alone.
  int GetFrontLayerRorivCount(int layer, bool isAdd) const;
  /// Where a good of `type` may go on a shelf without completing a set, or -1.
  virtual int GetMovedShelfPos(int index, int type, int line) const;
  /// The shelves with room in front that do not hold just a pair.
  virtual std::vector<int> GetUnfullShelfs() const;
  /// Exchanges kinds and marks, and places too when `changeShelf`. Does nothing when either good is null.
  static void SwitchTwoRoriv(const GoodPtr& goodA, const GoodPtr& goodB, bool changeShelf);

 protected:
  virtual void UpdateTotalTypeList(int count);
  virtual void UpdateMaxShelfDeep();
  /// Deals the front rows, then the back rows, and hides the rest.
  virtual void FillShelfs(const std::vector<int>& roriv);
  /// Draws the slots that stay empty. With `isLink` two of them lie on one shelf.
  virtual void UpdateSpaceGoodMap(int shelfCount, int needCount, bool isLink);
  /// Creates one good. False when a single shelf has had all of its goods.
  virtual bool FillGoodToShelf(int shelfIndex, int shelfLine, int type, int pos);
  /// Pulls equal goods that touch across a shelf border onto one shelf.
  virtual void CleanNearRoriv();
  virtual bool HasEnoughDeep(int shelfIndex) const;

  /// The work of `FillShelfs`. With `isReserve`, ordinary shelves leave the single shelves the goods they need.
  void DealRoriv(const std::vector<int>& roriv, bool isReserve);

 private:
  void InitLeftTime(const PuzzleAdjustInfo* info);

  void FillRorivToShelf();
  void FillTutorial();
  void ListSpecialShelves();
  void RemoveMatchedTypes();
  /// Deals one line of all shelves from position `next` of the sequence, and returns the position it reached.
  int DealLine(const std::vector<int>& roriv, int next, int line, bool isReserve);
  void CleanUpGood();

  void LogMove(const GoodPtr& good);
  void TakeFromRow(const GoodPtr& good, int line);
  static int GetShelfMatch(const GoodList& shelfLine);
  void OnMatch(MatchData data);
  void MoveFront(int index);
  void AddUpdateBackRoriv(int index);
  bool MoveHiddenToBack(int index, int pos);
  bool IsAllShelfNoDeep() const;
  bool HasEnoughHidenRoriv() const;

  void CleanFrontRoriv(int line);
  void CleanShelf(int index, int line);
  int TryGetShelfType(int type, int index, int line) const;
  void SwitchRorivPos(GoodPtr goodA, GoodPtr goodB);
  bool SwitchRorivListPos(GoodPtr goodA, GoodPtr goodB);

  void CheckGolden();
  void CheckGoldenSet();
  void CheckSecret();
  void CheckGoldenTutorial();
  void CheckSecretTutorial();
  /// Each hands out one of the kind's marks, and says whether there was one.
  bool SetIsGolden(int type);
  bool SetIsSecret(int type);

  static std::shared_ptr<GameData> _current;

  BoardContext _context;
  BoardRandom _random;
  /// The marks not yet handed to goods.
  std::vector<int> _tempSecretList;
  std::map<int, int> _tempGoldenList;
  /// The slots that dealing and refills leave empty, numbered across the ordinary shelves.
  std::vector<int> _spaceMap;
  /// The slot number that the next refill starts at.
  int _fillCount = 0;
  /// How many entries of `MatchedTypes` have left `TotalTypeList` already.
  std::size_t _subtractedCount = 0;
  bool _isToolRefresh = false;
  bool _isSecretTutorialDone = false;
  bool _isGoldenTutorialDone = false;
};
