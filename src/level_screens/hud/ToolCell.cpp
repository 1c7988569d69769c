/*
 * Draws one tool button from the player's stock and plays the flight of newly won tools into it.
 * UpdateTool picks the inventory key and unlock level for the button's type and passes them to
 * ShowState. GetToolsFly runs the whole flight and calls UpdateTool after the landing, so the
 * number changes only when the tool arrives.
 */
#include "level_screens/hud/ToolCell.h"

#include "backend/data/InventoryKeys.h"
#include "backend/data/InventoryManager.h"
#include "board/ConfigManager.h"
#include "core/ScreenHelpers.h"
#include "core/utils/TextUtils.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Fields.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "level/GameController.h"

using namespace engine;

ENGINE_COMPONENT(ToolCell);

void ToolCell::Bind(Fields& fields) { fields("CurToolType", CurToolType); }

void ToolCell::OnCreate() {
  _count = Find("Count");
  _ad = Find("Ad");
  _locked = Find("Locked");
  _increments = Find("IncrementsBg");
}

void ToolCell::UpdateTool() {
  const auto game = GameController::Current;
  switch (CurToolType) {
    case ToolType::Hint:
      return ShowState(InventoryKeys::HINT, game->IsHintUnlock(), ConfigManager::TOOL_HINT_UNLOCK_LEVEL);
    case ToolType::MoreTime:
      return ShowState(InventoryKeys::MORE_TIME, game->IsMoreTimeUnlock(), ConfigManager::TOOL_MORE_TIME_UNLOCK_LEVEL);
    case ToolType::Refresh:
      return ShowState(InventoryKeys::REFRESH, game->IsRefreshUnlock(), ConfigManager::TOOL_REFRESH_UNLOCK_LEVEL);
    default: return;
  }
}

// Shows one of three states: locked, unlocked with a count, or unlocked with the ad sign at a
// stock of 0. In the last the button can still be pressed.
void ToolCell::ShowState(const char* inventoryKey, bool isUnlocked, int unlockLevel) {
  const int stock = Managers::Inventory->GetAmount(inventoryKey);
  Get<Button>()->Interactable = isUnlocked;
  _count->SetActive(isUnlocked && stock > 0);
  _count->Find<Text>("Text")->Content = std::to_string(stock);
  _ad->SetActive(isUnlocked && stock <= 0);
  _locked->SetActive(!isUnlocked);
  _locked->Find<Text>("Text")->Content = TextUtils::GetLocalizedString("Common-UnlockLv", {unlockLevel});
}

Routine ToolCell::GetToolsFly(ToolFlyParams param) {
  // Waits for the load on the spot, so LoadFinishCallback runs before the first pause of the
  // routine.
  const ObjectRef tool =
      AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::FLY_TOOL, Object()).WaitForCompletion();
  if (param.LoadFinishCallback) param.LoadFinishCallback();
  // The prefab's children are looked up by the enumerator's name, so the two must match.
  tool->Find(EnumName(CurToolType))->SetActive(true);
  tool->SetPosition(param.StartPos);
  tool->Scale = param.Scale;
  if (param.IsPop) {
    tool->SetScale(0);
    co_await Seconds(0.3f);
    PlaySound(AudioEffects::ToolShow);
    co_await tween::Scale(tool, param.Scale, 0.2f);
    co_await tween::Scale(tool, param.Scale - 0.2f, 0.2f);
  }

  // Not awaited. The sparks wait 0.5 seconds before they load, while the tool lands after 0.2 +
  // 0.5 = 0.7.
  ShowCollectEffect();
  co_await Seconds(0.2f);
  tween::Scale(tool, 0.6f, 0.5f);
  // The tool is a child of the button, so local zero is the button's own origin.
  co_await tween::LocalMove(tool, Vec3(0), 0.5f).SetEase(Ease::InSine);
  tool->Destroy();
  ToolAddAnims(param.Count);
  PlaySound(AudioEffects::Collect);
  // The player may be using the tool already, and then the button is not at rest.
  if (Object()->Scale.x == 1) {
    // Two yoyo loops go down to 0.9 and back to 1.
    co_await tween::Scale(Object(), 0.9f, 0.1f).SetLoops(2, LoopType::Yoyo);
  }
  UpdateTool();
  co_await Seconds(0.05f);
  if (param.Callback) param.Callback();
}

Task<> ToolCell::ShowCollectEffect() {
  co_await Seconds(0.5f);
  const ObjectRef sparks = co_await AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::TOOL_GET_EFFECT, Object());
  co_await Seconds(1);
  sparks->Destroy();
}

Task<> ToolCell::ToolAddAnims(int number) {
  // The last run left the label at height 90, so each run starts again from 50.
  _increments->SetLocalPosition({0, 50, 0});
  _increments->Find<Text>("Incremental")->Content = std::to_string(number);
  _increments->SetActive(true);
  co_await tween::LocalMoveY(_increments, 90, 0.4f);
  _increments->SetActive(false);
}
