/*
 * Keeps the count of won levels behind the wheel's icon and opens the wheel from it. CheckCollect
 * first moves newly won levels into the shown count, then offers free spins until they run out or
 * the player closes the wheel. Payment comes back through OnSpinOver, which the wheel raises as it
 * hands over its reward.
 */
#include "home/events/spin/HomeEventSpin.h"

#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "core/ScreenHelpers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "home/HomeController.h"
#include "home/events/spin/SpinPanel.h"

using namespace engine;

ENGINE_COMPONENT(HomeEventSpin);

namespace {

constexpr int WINS_PER_SPIN = ConfigManager::SPIN_INTERVAL;

}  // namespace

bool HomeEventSpin::IsFreeSpinDue() { return Managers::UserData->SpinCurGet() >= WINS_PER_SPIN; }

void HomeEventSpin::Bind(Fields& fields) { fields("ShowAdSpinOnce", _showAdSpinOnce); }

void HomeEventSpin::OnCreate() {
  _bar = CountBar(Find("Slider"), Find("Text"));
  Get<Button>()->OnClick.Add(this, &HomeEventSpin::OnClickBtn);
}

void HomeEventSpin::Init() {
  const int wins = Managers::UserData->SpinCurGet();
  _bar.Show(wins, WINS_PER_SPIN, GetRealSliderValue(wins, WINS_PER_SPIN));
  Find("Notice")->SetActive(IsFreeSpinDue());
}

Task<> HomeEventSpin::OnClickBtn() {
  const bool isSpun = co_await ShowSpin(true);
  // Spins that are still due after the tapped one are then offered automatically.
  if (isSpun) CheckCollect();
}

Task<> HomeEventSpin::CheckCollect() {
  UserDataManager& user = *Managers::UserData;
  const int shown = user.SpinCurGet();
  const int total = shown + user.SpinGameGet();
  if (total > shown) {
    // Both counts are set before the animation, so a second call during it finds nothing left to
    // take in.
    user.SetSpinGameGet(0);
    user.SetSpinCurGet(total);
    co_await TakeIn(ResourceUtils::FLY_ADDONE, _bar, shown, total, WINS_PER_SPIN);
    Refresh();
  }
  // Ends because OnSpinOver lowers the count with each spin. Closing the wheel leaves the count
  // alone and also skips the ad offer below.
  while (IsFreeSpinDue()) {
    co_await WaitForTurn();
    const bool isSpun = co_await ShowSpin(false);
    if (!isSpun) co_return;
  }
  // The flag is cleared before the wheel opens, so this offer comes once at most.
  if (std::exchange(_showAdSpinOnce, false)) ShowSpin(false);
}

Task<bool> HomeEventSpin::ShowSpin(bool byClick) {
  const auto wheel =
      co_await AddressableUtils::Open<SpinPanel>(ResourceUtils::HOME_SPIN_PANEL, HomeController::GetUIParent());
  wheel->OnSpinOver.Add(this, &HomeEventSpin::OnSpinOver);
  const Task<bool> offer = byClick ? wheel->ShowByClick() : wheel->Show(Find("IconNode"));
  co_return co_await offer;
}

void HomeEventSpin::OnSpinOver() {
  // With no free spin due, the wheel was turned for an ad and costs no wins.
  if (!IsFreeSpinDue()) return;
  Managers::UserData->SetSpinCurGet(Managers::UserData->SpinCurGet() - WINS_PER_SPIN);
  Refresh();
}
