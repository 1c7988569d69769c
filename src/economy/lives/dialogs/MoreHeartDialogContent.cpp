/*
 * Offers lives for coins or from the heart bank, above a label refreshed every second with the
 * time to the next life. The source scene given to Init steers both buttons: from the counter a
 * refill just closes the dialog and the bank button leads to the bank, while from a booster screen
 * either one fills the hearts and ends with RESULT_ENTER_GAME. The button handles are found in
 * SetUpHook, so Init and StartHook have to run after it.
 */
#include "economy/lives/dialogs/MoreHeartDialogContent.h"

#include <utility>

#include "Tovu/buttons/Tovu_Button.h"
#include "backend/WhileAlive.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/InventoryManager.h"
#include "core/ScreenHelpers.h"
#include "core/localization/LocalizationManager.h"
#include "economy/lives/BaseHeartManager.h"
#include "economy/lives/IHeartHud.h"
#include "economy/store/BaseIapManager.h"
#include "economy/store/PurchaseRoute.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_COMPONENT(MoreHeartDialogContent);

Task<Handle<MoreHeartDialogContent>> MoreHeartDialogContent::Show(ObjectRef parent,
                                                                  JumpHeartDialogSourceScene sourceScene) {
  const auto content = co_await AddressableUtils::Open<MoreHeartDialogContent>(PATH, parent);
  content->Init(sourceScene);
  co_return content;
}

void MoreHeartDialogContent::Bind(Fields& fields) {
  DialogContent::Bind(fields);
  fields("RefillValue", RefillValue);
}

void MoreHeartDialogContent::SetUpHook() {
  DialogContent::SetUpHook();
  _refillBtn = Find<Button>("RefillButton");
  _extraBtn = Find<Tovu::Tovu_Button>("ExtraBtn");
}

void MoreHeartDialogContent::StartHook() {
  DialogContent::StartHook();
  _refillBtn->OnClick.Add(this, &MoreHeartDialogContent::OnRefillClicked);
  _extraBtn->Button()->OnClick.Add(this, &MoreHeartDialogContent::OnExtralBtnClicked);
  _closeBtn->OnClick.Add(this, [] { Managers::Analytics->LogEvent("More_heart_dialog_close"); });
  Managers::Analytics->LogEvent("More_heart_dialog_show");
}

void MoreHeartDialogContent::Init(JumpHeartDialogSourceScene scene) {
  _scene = scene;
  _refillBtn->Find<Text>("Content/Coin/Count")->Content = std::to_string(RefillValue);

  const int banked = Managers::Heart->GetTotalFreeHeartCount();
  const auto bankedText = _extraBtn->Find<Text>("Content/Heart/Count");
  bankedText->SetActive(banked > 0);
  bankedText->Content = std::to_string(banked);
  if (banked > 0) return;
  // From the counter even an empty bank can be opened, so the button only looks disabled. On a
  // booster screen the button would spend banked lives, so with none it is really disabled.
  if (IsFromCounter()) {
    GrayExtralBtn();
  } else {
    _extraBtn->DisableButton();
  }
}

void MoreHeartDialogContent::GrayExtralBtn() {
  const auto button = _extraBtn->Button();
  // Moves the disabled sprite into both the normal and the pressed state, leaving DisabledSprite
  // null. A second call would therefore put null into both, so this may run only once per button.
  button->Get<Image>()->Sprite = button->PressedSprite = std::exchange(button->DisabledSprite, nullptr);
  button->Find("Content")->GetOrAdd<CanvasGroup>()->Alpha = _extraBtn->DisableAlpha;
}

Routine MoreHeartDialogContent::UpdateTimeLabel() {
  while (true) {
    const int seconds = Managers::Heart->GetRecoverTime();
    const bool isFull = Managers::Heart->IsHeartFull();
    Find("TipsBg/Bg/Caption")->SetActive(!isFull);
    if (isFull) {
      UpdateRecoverTime(TextUtils::GetLocalizedString(LocalizationManager::TOVU_COMMON_STRING_TABLE, "Heart-Full"));
    } else if (seconds >= 0) {
      UpdateRecoverTime(TimeUtils::FormatSecondToMS(static_cast<float>(seconds)));
    }
    co_await Seconds(1);
  }
}

void MoreHeartDialogContent::UpdateRecoverTime(std::string timeStr) {
  Find<Text>("TipsBg/Bg/Time")->Content = std::move(timeStr);
  Find<Text>("TipsBg/Bg/Life/Text")->Content = std::to_string(Managers::Heart->StoredHeartCount());
}

void MoreHeartDialogContent::OnRefillClicked() {
  // Blocks a second press, which could pay twice. The buttons come back only when the shop calls
  // back; in the other case the dialog is dismissed.
  SetButtonsInteractable(false);
  // The lives may have come back while the dialog was open, and then cost nothing.
  const bool isFull = Managers::Heart->GetHeartCount() >= Managers::Heart->MAX_HEART;
  // The order matters: with full hearts the test stops before Use, and no coins are taken. When
  // Use returns false the purchase did not go through, and the shop opens instead.
  if (isFull || Managers::Inventory->Use(InventoryKeys::COIN, RefillValue, ConsumptionWay::BUY_HEART)) {
    Managers::Heart->FillFullHeart(FillHeartWay::Coin);
    Dismiss(IsFromCounter() ? RESULT_CLOSE : RESULT_ENTER_GAME);
  } else {
    VisitShop();
  }
  Managers::Analytics->LogEvent("More_heart_dialog_coin");
}

void MoreHeartDialogContent::VisitShop() {
  // Looks the counter up at each call, because it may have been replaced while the shop was open.
  // It gives null for the booster screens, whose dialogs leave the counter's layer alone.
  const auto raisedCounter = [this] { return IsFromCounter() ? Managers::Heart->GetCurrentHeartHud() : nullptr; };
  if (IHeartHud* counter = raisedCounter()) counter->RevertToOriginLayer();
  Hide();
  Managers::Iap->ShowShop(Object()->Parent(), PurchaseRoute::REFILL_HEART, WhileAlive(this, [this, raisedCounter] {
                            // Qualified because this class's own static Show hides the inherited
                            // one. Buttons and counter layer are then put back as they were before
                            // the visit.
                            DialogContent::Show();
                            SetButtonsInteractable(true);
                            if (IHeartHud* counter = raisedCounter()) counter->SetTop();
                          }));
}

void MoreHeartDialogContent::OnExtralBtnClicked() {
  SetButtonsInteractable(false);
  // Only a booster screen spends banked lives right here; from the counter the player picks them
  // in the bank.
  if (!IsFromCounter()) Managers::Heart->FillFullHeart(FillHeartWay::FreeHeart);
  Dismiss(IsFromCounter() ? RESULT_JUMP_HEART_BANK : RESULT_ENTER_GAME);
  Managers::Analytics->LogEvent("More_heart_dialog_bank");
}

void MoreHeartDialogContent::SetButtonsInteractable(bool interactable) {
  _closeBtn->Interactable = interactable;
  _refillBtn->Interactable = interactable;
  _extraBtn->Button()->Interactable = interactable && Managers::Heart->GetTotalFreeHeartCount() > 0;
}
