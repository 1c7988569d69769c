/*
 * Lists the banked lives as rows and spends the one whose button is pressed. Rows are made one
 * after another and report back through their event; the handler spends the life by the row's
 * index, drops the row and starts a heart flight. The heart counter is stopped before the life is
 * spent and follows again once the heart arrives, or at once if the life is refused.
 */
#include "economy/lives/dialogs/HeartBankDialogContent.h"

#include <algorithm>

#include "Tovu/overlays/Tovu_Toast.h"
#include "backend/WhileAlive.h"
#include "core/ScreenHelpers.h"
#include "core/localization/LocalizationManager.h"
#include "economy/lives/BaseHeartManager.h"
#include "economy/lives/IHeartHud.h"
#include "economy/lives/dialogs/FlyFreeHeart.h"
#include "economy/lives/dialogs/HeartBankCell.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

constexpr const char* TABLE = LocalizationManager::TOVU_COMMON_STRING_TABLE;
constexpr Vec3 TOAST_BELOW_ROW{0, -134, 0};

void SetCounterFollows(bool follows) {
  if (IHeartHud* counter = Managers::Heart->GetCurrentHeartHud()) counter->SetAutoUpdate(follows);
}

void LandOnCounter() {
  if (IHeartHud* counter = Managers::Heart->GetCurrentHeartHud()) {
    counter->SetAutoUpdate(true);
    counter->PlaySparks();
    counter->PlayShakeAnimation();
  }
}

}  // namespace

ENGINE_COMPONENT(HeartBankDialogContent);

Task<Handle<HeartBankDialogContent>> HeartBankDialogContent::Show(ObjectRef parent) {
  return AddressableUtils::Open<HeartBankDialogContent>(PATH, parent);
}

void HeartBankDialogContent::SetUpHook() {
  DialogContent::SetUpHook();
  UpdateSubheading();
}

void HeartBankDialogContent::StartHook() {
  DialogContent::StartHook();
  Init();
}

Task<> HeartBankDialogContent::Init() {
  // A copy, so a life spent while a later row is still loading does not disturb the loop.
  const std::vector<FreeHeart> bank = Managers::Heart->GetFreeHearts();
  const auto list = Find<ScrollView>("TipsBg/Scroll View");
  list->SetActive(!bank.empty());
  for (const FreeHeart& life : bank) {
    const CellRef cell = co_await HeartBankCell::Show(list->Content, life);
    cell->OnFreeHeartUsed.Add(this, &HeartBankDialogContent::OnFreeHeartUsed);
    _heartBankCells.push_back(cell);
  }
}

void HeartBankDialogContent::UpdateSubheading() {
  const int banked = Managers::Heart->GetTotalFreeHeartCount();
  SetLocalizedString(Find("TipsBg/Subheading"), TABLE, "HeartBank-Subheading", {banked});
  Find("TipsBg/Empty")->SetActive(banked == 0);
}

void HeartBankDialogContent::OnFreeHeartUsed(CellRef cell) {
  // A press is ignored while a heart is in flight, and also when the row is no longer listed.
  const auto row = std::ranges::find(_heartBankCells, cell);
  if (_isPlayingAnimation || row == _heartBankCells.end()) return;

  SetCounterFollows(false);
  // The row's position serves as the bank index, so the third row passes 2. Its entry has to leave
  // _heartBankCells as well, or the later rows would point one too far.
  if (Managers::Heart->UseFreeHeart(static_cast<int>(row - _heartBankCells.begin()))) {
    _heartBankCells.erase(row);
    cell->Object()->Destroy();
    FlyHeart();
  } else {
    SetCounterFollows(true);
    ExplainRefusal(cell);
  }
  UpdateSubheading();
}

Task<> HeartBankDialogContent::FlyHeart() {
  // Set before the wait below, so that further presses are refused while the heart is still
  // loading.
  _isPlayingAnimation = true;
  const auto heart = co_await FlyFreeHeart::Show(Object());
  heart->StartAnim(WhileAlive(this, [this] {
    _isPlayingAnimation = false;
    LandOnCounter();
  }));
}

Task<> HeartBankDialogContent::ExplainRefusal(CellRef cell) {
  const auto toast = co_await Tovu::Tovu_Toast::Show(cell->Object(), TABLE, "HeartBank-FullHeart");
  // Placed while still a child of the row, so the offset is measured from the row.
  toast->SetLocalPosition(TOAST_BELOW_ROW);
  // Out of the list, which would clip it.
  toast->Object()->SetParent(Object(), true);
}
