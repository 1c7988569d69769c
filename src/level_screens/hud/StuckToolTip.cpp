/*
 * Shows the stuck tip and lends it the real tool row, which is moved under the tip while it is
 * open and put back by OnClose. Using a tool ends in OnFinish and the close button in
 * OnClickClose. Both close the tip first and then run their own callback.
 */
#include "level_screens/hud/StuckToolTip.h"

#include <utility>

#include "backend/analytics/AnalyticsManager.h"
#include "core/ScreenHelpers.h"
#include "engine/ui/Button.h"
#include "level/GameController.h"
#include "level_screens/guide/HandCom.h"
#include "level_screens/hud/ToolCell.h"

using namespace engine;

namespace {

constexpr Vec3 TIP_ABOVE_TOOLS{0, 220, 0};

void LogEvent(const char* name) { Managers::Analytics->LogEvent(name); }

}  // namespace

ENGINE_COMPONENT(StuckToolTip);

void StuckToolTip::OnCreate() {
  Find<Button>("TipNode/BtnClose")->OnClick.Add(this, &StuckToolTip::OnClickClose);
  _handCom = Find<HandCom>("GuideHand");
  _handCom->InitHand();
  // It points at a button that the tip lifts above itself.
  _handCom->Object()->SetAsLastSibling();
}

void StuckToolTip::ShowTip(Action finishCallback, Action closeCallback) {
  LogEvent("Game_stuck_show");
  _isShowing = true;
  _finishCallback = std::move(finishCallback);
  _closeCallback = std::move(closeCallback);
  _game = GameController::Current;
  SetActive(true);

  const ObjectRef tools = _game->GetToolsNode();
  // The positions are worked out while the tool row still hangs in its usual place.
  Find("TipNode")->SetLocalPosition(Utils::ConvertLocPosToLocPos(tools, Object()) + TIP_ABOVE_TOOLS);
  _handCom->Play(Utils::ConvertLocPosToLocPos(_game->GetRefreshBtn()->Object(), Object()));
  // Read before SetParent, which takes the row out of the canvas's children. OnClose needs the
  // index to restore the drawing order.
  _toolRowIndex = tools->SiblingIndex();
  tools->SetParent(Find("ToolBtnNode"));
  LightTools(true);
  ListenToTools();
}

void StuckToolTip::ListenToTools() {
  _game->HintClickEvent.Add(this, [] { LogEvent("Game_stuck_hint_click"); });
  _game->RefreshClickEvent.Add(this, [] { LogEvent("Game_stuck_refresh_click"); });
  // A click is only logged. The tip stays until the tool is really used.
  _game->HintUseEvent.Add(this, [this] {
    LogEvent("Game_stuck_hint_use");
    OnFinish();
  });
  _game->RefreshUseEvent.Add(this, [this] {
    LogEvent("Game_stuck_refresh_use");
    OnFinish();
  });
}

void StuckToolTip::LightTools(bool isOn) {
  _game->GetHintBtn()->SetToolTipLight(isOn);
  _game->GetRefreshBtn()->SetToolTipLight(isOn);
}

void StuckToolTip::OnFinish() {
  OnClose();
  // The callback is taken out of its member before it runs, so it runs once at most and may itself
  // call ShowTip with new ones.
  if (const Action finish = std::exchange(_finishCallback, {})) finish();
}

void StuckToolTip::OnClickClose() {
  LogEvent("Game_stuck_close");
  OnClose();
  if (const Action close = std::exchange(_closeCallback, {})) close();
}

void StuckToolTip::OnClose() {
  // A second call, or one before the first ShowTip has set _game, does nothing.
  if (!std::exchange(_isShowing, false)) return;
  const ObjectRef tools = _game->GetToolsNode();
  tools->SetParent(_game->UICanvas());
  tools->SetSiblingIndex(_toolRowIndex);
  LightTools(false);
  for (Event<>* event :
       {&_game->HintClickEvent, &_game->RefreshClickEvent, &_game->HintUseEvent, &_game->RefreshUseEvent}) {
    event->Remove(this);
  }
  SetActive(false);
}
