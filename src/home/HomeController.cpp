/*
 * Sets up the home page and leads its events through a fixed start sequence. OnStart sorts the
 * open events into the golden one and the active list, then starts RunStartSequence, which gives
 * them their turns. The click mask goes up in OnStart and comes down in Finish, so a step that
 * never ends keeps it up. Events may leave the active list along the way, so loops work on copies
 * and check membership again.
 */
#include "home/HomeController.h"

#include <algorithm>
#include <stdexcept>

#include "ads/AdManager.h"
#include "core/ScreenHelpers.h"
#include "core/updates/InstallPanel.h"
#include "core/updates/StoreUpdateManager.h"
#include "economy/store/shop/ShopDelegate.h"
#include "economy/store/shop/ShopDialogContent.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "home/HomePage.h"
#include "home/HomeUICanvas.h"
#include "home/events/golden/HomeEventGolden.h"
#include "home/events/holiday/HomeEventBlackFriday.h"
#include "home/events/holiday/HomeEventChristmas.h"
#include "home/events/share/HomeEventShare.h"
#include "home/events/spin/HomeEventSpin.h"
#include "home/events/star_box/HomeEventStarBox.h"
#include "home/events/streak/HomeEventStreak.h"

using namespace engine;

ENGINE_COMPONENT(HomeController);

ObjectRef HomeController::GetUIParent() { return Current ? Current->_homeUI->Object() : Utils::GetCurrentUiCanvas(); }

bool HomeController::GetHomeEventIsOpen(HomeEvent eventType) {
  switch (eventType) {
    case HomeEvent::Golden: return HomeEventGolden::IsShow();
    case HomeEvent::Spin: return HomeEventSpin::IsShow();
    case HomeEvent::StarBox: return HomeEventStarBox::IsShow();
    case HomeEvent::Streak: return HomeEventStreak::IsShow();
    case HomeEvent::Share: return HomeEventShare::IsShow();
    case HomeEvent::BlackFridayGift: return HomeEventBlackFriday::IsShow();
    case HomeEvent::ChristmasGift: return HomeEventChristmas::IsShow();
    // Leaves the switch for the throw below, as a value outside the enum would.
    case HomeEvent::DailyCheckIn: break;
  }
  throw std::invalid_argument("this kind of event is not on the home page");
}

void HomeController::OnFinishLevel() { HomeEventStreak::OnFinishLevel(); }

void HomeController::OnCreate() {
  Managers::Ads->HideBanner();
  Current = this;
  _homeUI = Scene::Find("HomeUICanvas")->Get<HomeUICanvas>();
  HomePage = _homeUI->Find<::HomePage>("HomePage");
  ShopPage = _homeUI->Find<ShopDialogContent>("ShopPage/SafeArea/ShopDialogContent");
  ShopPage->Route = PurchaseRoute::HOME_SHOP;
  ShopPage->SetDelegate(std::make_shared<ShopDelegate>());
}

void HomeController::OnStart() {
  // The first start turns NotEnter into FirstEnter; later ones give Other.
  Managers::HomeEnterType = Managers::HomeEnterType == EnterType::NotEnter ? EnterType::FirstEnter : EnterType::Other;
  HomePage->Init();
  _homeUI->SetClickMask(true);
  _isInit = true;
  Guarded("Home events", [this] { BuildEventList(); });
  // Not awaited: the sequence goes on across later frames after OnStart has returned.
  RunStartSequence();
}

void HomeController::BuildEventList() {
  for (const EventRef& event : HomePage->GetAllEvents()) {
    const HomeEvent kind = event->GetEventType();
    if (!GetHomeEventIsOpen(kind)) {
      event->SetShow(false);
    } else if (kind == HomeEvent::Golden) {
      // Kept out of the active list because it is collected before the others begin, so
      // FindActiveEvent does not find it.
      _goldenEvent = event;
    } else {
      _activeEvents.push_back(event);
    }
  }
  if (_goldenEvent) {
    _goldenEvent->IInit();
  } else {
    HomePage->NotShowGolden();
  }
  ForEachActiveEvent(&IHomeEventBase::IInit);
}

Task<> HomeController::RunStartSequence() {
  co_await Attempt(PlayEntrance());
  co_await ShowIAPDialogs();
  co_await Attempt(CollectGolden());
  // The golden step is over by now. All remaining events start their progress before the first one
  // gets its turn.
  ForEachActiveEvent(&IHomeEventBase::StartProgress);
  co_await Attempt(GiveTurns());
  ForEachActiveEvent(&IHomeEventBase::PlayIconIdle);
  Finish();
}

Task<> HomeController::Attempt(Task<> step) {
  try {
    // The exception surfaces at this await, so catching it here ends only the wrapped step and the
    // caller goes on to the next.
    co_await step;
  } catch (const Cancelled&) {
    // What the step was waiting for is gone, so the step is over.
  } catch (const std::exception& error) {
    Log::Error("Home start sequence: {}", error.what());
  }
}

Task<> HomeController::PlayEntrance() {
  co_await Seconds(0.2f);
  co_await HomePage->PlayEnterAnim();
  co_await Seconds(0.55f);
}

Task<> HomeController::ShowIAPDialogs() {
  static constexpr HomeEvent OFFERS[] = {HomeEvent::BlackFridayGift, HomeEvent::ChristmasGift};
  for (const HomeEvent kind : OFFERS) {
    const auto offer = GetHomeEvent<HolidayEvent>(kind);
    // Awaited one by one, so the offers do not overlap, and wrapped singly, so a failed one does
    // not cost the other its turn.
    if (offer) co_await Attempt(offer->PopUpIfDue());
  }
}

Task<> HomeController::CollectGolden() {
  if (!_goldenEvent) co_return;
  _goldenEvent->StartProgress();
  // Without a golden event the step has already returned; with one, it lasts until the event sets
  // IsFinish.
  co_await Until([this] { return _goldenEvent->IsFinish; });
}

Task<> HomeController::GiveTurns() {
  // The waits below let other code run, which may call RemoveActiveEvents. The copy keeps the loop
  // valid, and the check skips events that have gone since.
  const std::vector<EventRef> events = _activeEvents;
  for (const EventRef& event : events) {
    if (!IsActiveEvent(event)) continue;
    event->CanShow = true;
    event->OnCanPop();
    // The next event waits for this one, so an event has to set IsFinish even when it has nothing
    // to show.
    co_await Until([&event] { return event->IsFinish; });
  }
}

void HomeController::Finish() {
  IsAllProgressFinish = true;
  _homeUI->SetClickMask(false);
  HomePage->SetBtnBreath(true);
  HomePage->PlayLevelLightAnimLoop();
  // Comes last, after the mask is down, and only if the panel has not been shown in this launch.
  if (Managers::StoreUpdate->IsDownloadReady && !InstallPanel::HasShowedThisLaunch) InstallPanel::Show();
}

void HomeController::RemoveActiveEvents(EventRef homeEvent) { std::erase(_activeEvents, homeEvent); }

void HomeController::ForEachActiveEvent(void (IHomeEventBase::*action)()) {
  // An action may remove its own event or another: the copy keeps the iteration valid, and removed
  // events are passed over.
  for (const EventRef& event : std::vector(_activeEvents)) {
    if (IsActiveEvent(event)) Guarded("Home event", [&] { (*event.*action)(); });
  }
}

HomeController::EventRef HomeController::FindActiveEvent(HomeEvent eventType) const {
  const auto found = std::ranges::find(_activeEvents, eventType, [](EventRef event) { return event->GetEventType(); });
  // Gives the first event of the kind, or null when it is closed or already removed.
  return found == _activeEvents.end() ? nullptr : *found;
}

bool HomeController::IsActiveEvent(EventRef event) const { return std::ranges::count(_activeEvents, event) > 0; }
