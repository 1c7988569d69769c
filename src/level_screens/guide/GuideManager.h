#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class GuideBase;

enum class GuideType { Novice = 0, Golden = 1, Secret = 2, Hint = 3, NoGuide = 4 };

/// Picks a level's tutorial, runs it, and unlocks the board when it ends.
class GuideManager : public engine::Component {
 public:
  /// Absent unless a tutorial runs.
  static inline engine::Handle<GuideManager> Current;

  static GuideType IsNeedGuide();

  GuideManager();
  ~GuideManager() override;

  /// Once the level's scene is built.
  void StartGuide();
  void OnGuideFinish();
  /// Locks or unlocks every front good. The kinds in `whiteList` get the opposite.
  void SetRorivTouch(bool canTouch, const std::vector<int>& whiteList = {});

 private:
  std::unique_ptr<GuideBase> _curGuide;
};
