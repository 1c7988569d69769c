#pragma once

#include <functional>

#include "board/ToolType.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// One tool button of the HUD: locked, with its stock, or offering more.
class ToolCell : public engine::Component {
 public:
  /// One flight of tools into the button.
  struct ToolFlyParams {
    int Count = 1;
    /// Whether the tool first pops up where it starts.
    bool IsPop = false;
    engine::Vec3 Scale{1};
    engine::Vec3 StartPos{0};
    std::function<void()> Callback = {};
    /// Runs once the flying tool exists.
    std::function<void()> LoadFinishCallback = {};
  };

  ToolType CurToolType = ToolType::Hint;

  void UpdateTool();
  void SetToolTipLight(bool isShow) { Find("NoticeLight")->SetActive(isShow); }
  engine::Routine GetToolsFly(ToolFlyParams param);
  void ShowGetToolAnim(ToolFlyParams param) { GetToolsFly(std::move(param)); }

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;

  void ShowState(const char* inventoryKey, bool isUnlocked, int unlockLevel);
  engine::Task<> ShowCollectEffect();
  engine::Task<> ToolAddAnims(int number);

  engine::ObjectRef _count, _ad, _locked, _increments;
};
