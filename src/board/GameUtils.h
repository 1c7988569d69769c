#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "board/BoardRandom.h"
#include "board/ConfigTables.h"
#include "board/LevelSchedule.h"
#include "board/Lists.h"
#include "board/ToolType.h"
#include "economy/RewardItem.h"
#include "engine/assets/Load.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
class Skeleton;
struct Sprite;
class Text;
}  // namespace engine

/// What the player's level is like, how rewards are granted, and small helpers that many screens share.
///
/// An "index" counts levels from 0 and a "level" from 1. Where either has a default, -1 stands for the current one.
class GameUtils {
 public:
  /// One leg of `LocalMove`.
  struct LocalMoveParam {
    std::vector<engine::Vec3> Path;
    float Duration = 0;
    engine::Ease SpeedEase = engine::Ease::Linear;
  };

  // The schedule of levels.

  static DifficultLevel GetPuzzleDiff(int level = -1);
  static bool IsSoldOutLevel(int index = -1);
  /// Which of the moving-shelf levels this is, counted from 0, or -1.
  static int IsMoveShelfLevel(int index);
  static float GetMoveShelfSpeed();
  /// The next unlock at or after the index, or null.
  static const UnlockInfo* GetCurUnlockInfo(int index = -1);
  /// The levels between that unlock and the one before. Null stands for the next unlock, which must exist.
  static int GetCurUnlockInterval(const UnlockInfo* info = nullptr);
  /// The latest unlock at or before the index, while it is fewer than `distance` levels old.
  static std::optional<UnlockInfo> GetLastUnlockRoriv(int index, int distance);
  static bool IsHaveSecretRoriv(int index);
  static bool IsNeedToolGuide();
  static bool ShouldShowRateUs();
  static int GetBoosterOpenLevel();
  static int GetStreakOpenLevel();
  /// The first of 11, 21, 31... that is at least the index, and the tool that such a step gives.
  static int GetCurDonePropLevel(int index = -1);
  static ToolType GetDoneRewardToolType(int level = -1);

  // Rewards.

  /// Throws for `Unknown`.
  static std::string GetInventoryKeyByRewardType(RewardType type);
  /// Grants every line at once. Showing them is up to the caller.
  static void ReceiveRewardsData(const std::vector<RewardItem>& items, const std::string& earnWay);
  /// The icon's key. Throws for the unlimited kinds and `Unknown`.
  static std::string GetRewardPath(RewardType type);

  // Lists.

  template <typename T>
  static std::vector<T> RandomSortList(const std::vector<T>& list) {
    return BoardRandom(BoardRandom::NewSeed()).RandomSortList(list);
  }
  template <typename T>
  static std::vector<T> CopyList(const std::vector<T>& list) {
    return list;
  }
  template <typename T>
  static void PrintList(const std::vector<T>& list) {
    std::string entries;
    for (const T& entry : list) entries += fmt::format("{},", entry);
    engine::Log::Info("List Count: {} || {}", list.size(), entries);
  }
  /// Logs the entries that occur earlier in the list too.
  template <typename T>
  static void CheckListRepeat(const std::vector<T>& list) {
    std::string repeats;
    for (int i = 0; i < Lists::Size(list); ++i) {
      if (Lists::IndexOf(list, list[i]) < i) repeats += fmt::format("{}, ", list[i]);
    }
    engine::Log::Info("List Repeat:  || {}", repeats);
  }

  // Panels and pictures.

  /// On a hard or expert level, turns the "PopupCommon" below `transform` red or purple. `target` owns the loads.
  static void SetPanelDifficultStyle(engine::ObjectRef target, engine::ObjectRef transform);
  static engine::Task<engine::ObjectRef> ShowPanel(std::string path, engine::ObjectRef parent);
  static void ShowSettingPanel(engine::ObjectRef parent);
  /// Loads a sprite on behalf of `target`, and shows it on `image` when it arrives.
  static void ChangeImageSprite(engine::ObjectRef target, engine::Handle<engine::Image> image, const std::string& path);
  /// The UI root of the home or level scene. Throws on any other.
  static engine::ObjectRef GetUICanvasInCurScene();
  static std::vector<std::shared_ptr<const engine::Sprite>> GetHandsSprites();
  static engine::Vec2 GetDesignScreenSize() { return {750, 1668}; }

  // Goods.

  /// Creates the view of a good of that kind.
  static engine::Load<engine::ObjectRef> InstanceRoriv(int type, engine::ObjectRef parent);
  /// The whole coat for `ConfigManager::ALL_GOLDEN_STATE`, else one of the cracked ones. Null outside a level.
  static std::shared_ptr<const engine::Sprite> GetRandomGoldenMaskSp(int stage);
  static void SetRorivOutline(engine::ObjectRef good, bool isOutline);

  // Animations.

  /// Colours a chest. Throws unless `chestIndex` is 0 to 3.
  static void SetChestAttachment(engine::Handle<engine::Skeleton> skeleton, int chestIndex);
  static std::string GetAttachmentNameByBoxColor(int chestIndex);
  static float GetDurationOfSkeletonAnim(engine::Handle<engine::Skeleton> skeleton, std::string_view animName);
  /// Pops the letters in, a new one every `speedFrame` + 1 frames. Each grows by `speed` a frame from `beginOffset`
  /// to `bigOffset` beyond its size, and then shrinks back.
  static engine::Task<> PlayTextShowAnim(engine::Handle<engine::Text> text, float beginOffset, float bigOffset,
                                         float speedFrame, float speed);
  /// Jumps to a local position, rising by `jumpHeight` during the first `jumpDuration`. The second variant is softer.
  static void LocalJumpByParabola(engine::ObjectRef node, engine::Vec3 target, float duration, float jumpHeight,
                                  float jumpDuration);
  static void LocalJumpByParabola2(engine::ObjectRef node, engine::Vec3 target, float duration, float jumpHeight,
                                   float jumpDuration);
  static engine::Task<> LocalMove(engine::ObjectRef node, std::vector<LocalMoveParam> moveParams);

  static engine::Task<> PlayContinuousVibrate(int count, float gap, int milliseconds, int amplitude);
  static void PlayClickVibrate(int androidValue);

  // Texts.

  /// Minutes and seconds, with hours from one hour on.
  static std::string FormatCountDownTime(int seconds);
  /// Such as "1h5min". Empty below a minute.
  static std::string GetFormatTimeString(int seconds);
  /// 1 when `v1` is the later version, -1 when `v2` is, else 0. The parts weigh 1000, 100, 10 and 1.
  static int CompareTwoVersion(const std::string& v1, const std::string& v2);
};
