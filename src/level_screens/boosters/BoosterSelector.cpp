/*
 * Drives one booster's button from a stage worked out from the level, the unlimited period and the
 * stock. A click opens the purchase pop-up when nothing is left, and otherwise changes the saved
 * selection and redraws through UpdateState. UpdateState also corrects the saved selection to fit
 * the stage, so calling it does more than redraw. Type picks the rocket's saved fields or, for any
 * other key, the clock's.
 */
#include "level_screens/boosters/BoosterSelector.h"

#include "Tovu/overlays/ClickBlocker.h"
#include "backend/data/InventoryKeys.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "board/ToolType.h"
#include "core/ScreenHelpers.h"
#include "core/utils/TextUtils.h"
#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "level/GameController.h"
#include "level_screens/ToolManager.h"
#include "level_screens/offers/BuyToolPanel.h"

using namespace engine;

namespace {

constexpr int LEVELS_FROM_ROCKET_TO_HOURGLASS = 2;

}  // namespace

ENGINE_COMPONENT(BoosterSelector);

void BoosterSelector::Bind(Fields& fields) { fields("Type", Type); }

void BoosterSelector::OnStart() {
  _selectBg = Find("Bg");
  _selectBg->Get<Button>()->OnClick.Add(this, &BoosterSelector::OnClick);
  // A locked booster keeps its hint for a later visit. The hint counts as shown as soon as it
  // appears, whether or not the player clicks.
  if (!HasShowTutorial() && !IsLock()) {
    _selectBg->Find("Tutorial")->SetActive(true);
    SetShowTutorial();
  }
  UpdateState();
}

void BoosterSelector::OnUpdate() {
  // The stage is tested first, so time adds up only while a period is on show.
  if (_stage != Stage::Unlimited || (_timeTemp += Time::Delta) < 1) return;
  _timeTemp = 0;
  UpdateTime();
}

void BoosterSelector::OnClick() {
  _selectBg->Find("Tutorial")->SetActive(false);
  // Worked out afresh, since the stock or the period may have changed since the last redraw.
  if (CurrentStage() == Stage::Empty) {
    ShowBuyToolPanel();
    return;
  }
  // During an unlimited period a click leaves the booster on; otherwise it flips the choice.
  SetSelected(_stage == Stage::Unlimited || !GetSelected());
  // The new look is applied at the smallest point of the pulse, between shrinking and growing
  // back. The selection itself is already saved by then.
  Sequence(this)
      .Append(tween::Scale(_selectBg, 0.7f, 0.1f))
      .AppendCallback([this] { UpdateState(); })
      .Append(tween::Scale(_selectBg, 1, 0.1f));
  PlaySound(GetSelected() ? AudioEffects::BoosterSelectOn : AudioEffects::BoosterSelectOut);
}

void BoosterSelector::UpdateState() {
  // The selection is corrected before anything is drawn, because the badge and the sprites below
  // read it. Locked and InStock leave it as it was.
  _stage = CurrentStage();
  if (_stage == Stage::Unlimited) SetSelected(true);
  if (_stage == Stage::Empty) SetSelected(false);

  const bool isLocked = _stage == Stage::Locked;
  _selectBg->Get<Button>()->Interactable = !isLocked;
  _selectBg->Find("Lock")->SetActive(isLocked);
  _selectBg->Find<Text>("Lock/Text")->Content = TextUtils::GetLocalizedString("Common-UnlockLv", {UnlockLevel()});
  _selectBg->Find("TimeBg")->SetActive(_stage == Stage::Unlimited);

  const ObjectRef badge = _selectBg->Find("CountBg");
  badge->SetActive(!isLocked);
  // Outside the Locked stage exactly one of these four marks is on; in stock, the check replaces
  // the count once the booster is selected.
  badge->Find("Unlimited")->SetActive(_stage == Stage::Unlimited);
  badge->Find("Plus")->SetActive(_stage == Stage::Empty);
  badge->Find("Check")->SetActive(_stage == Stage::InStock && GetSelected());
  badge->Find("Count")->SetActive(_stage == Stage::InStock && !GetSelected());
  badge->Find<Text>("Count")->Content = std::to_string(Managers::Inventory->GetAmount(Type));

  if (!isLocked) UpdateIconState();
  if (_stage == Stage::Unlimited) UpdateTime();
}

void BoosterSelector::UpdateIconState() {
  const bool isOn = GetSelected();
  SetSprite(_selectBg, isOn ? ResourceUtils::BOOSTER_SELECT_GREEN_SPRITE : ResourceUtils::BOOSTER_SELECT_RED_SPRITE);
  SetSprite(_selectBg->Find("CountBg"),
            isOn ? ResourceUtils::BOOSTER_COUNT_GREEN_SPRITE : ResourceUtils::BOOSTER_COUNT_RED_SPRITE);
}

void BoosterSelector::UpdateTime() {
  const int seconds = Managers::ToolMgr->GetToolLimitTime(Type);
  // The period is over. The full redraw finds another stage and so doesn't come back here.
  if (seconds <= 0) return UpdateState();
  _selectBg->Find<Text>("TimeBg/Time")->Content = GameUtils::FormatCountDownTime(seconds);
}

Task<> BoosterSelector::ShowBuyToolPanel() {
  const ObjectRef canvas = Utils::GetCurrentUiCanvas();
  // Held until the task ends, across both the pause and the loading of the pop-up.
  const ClickBlocker::Scope blocker(canvas);
  co_await Seconds(0.1f);
  GameController::Current->BuyToolType = IsRocket() ? ToolType::Rocket : ToolType::Clock;
  const auto panel = co_await AddressableUtils::Open<BuyToolPanel>(ResourceUtils::BUY_TOOL_PANEL, canvas);
  panel->AddToolEvent.Add(this, &BoosterSelector::UpdateState);
}

bool BoosterSelector::IsRocket() const { return Type == InventoryKeys::ROCKET; }

// If boosters open at level 10, the rocket shows 10 and the hourglass 12.
int BoosterSelector::UnlockLevel() const {
  return GameUtils::GetBoosterOpenLevel() + (IsRocket() ? 0 : LEVELS_FROM_ROCKET_TO_HOURGLASS);
}

// The rocket is not locked here at any level; only the hourglass waits for its own.
bool BoosterSelector::IsLock() const {
  return !IsRocket() && Managers::UserData->GetEnterClassicCount() < UnlockLevel();
}

// The order matters: a lock outranks a running period, and a period outranks the stock, so an
// unlimited booster with no stock is not Empty.
BoosterSelector::Stage BoosterSelector::CurrentStage() const {
  if (IsLock()) return Stage::Locked;
  if (Managers::ToolMgr->GetToolLimitTime(Type) > 0) return Stage::Unlimited;
  return Managers::Inventory->GetAmount(Type) > 0 ? Stage::InStock : Stage::Empty;
}

bool BoosterSelector::GetSelected() const {
  return IsRocket() ? Managers::UserData->IsRocketOn() : Managers::UserData->IsClockOn();
}

void BoosterSelector::SetSelected(bool selected) {
  if (IsRocket()) return Managers::UserData->SetIsRocketOn(selected);
  Managers::UserData->SetIsClockOn(selected);
}

bool BoosterSelector::HasShowTutorial() const {
  return IsRocket() ? Managers::UserData->HasShowRocketTutorial() : Managers::UserData->HasShowClockTutorial();
}

void BoosterSelector::SetShowTutorial() {
  if (IsRocket()) return Managers::UserData->SetHasShowRocketTutorial(true);
  Managers::UserData->SetHasShowClockTutorial(true);
}
