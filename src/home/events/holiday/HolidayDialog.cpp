/*
 * Opens a holiday dialog and follows it to its end. Show returns as soon as the dialog is open,
 * while StartAsync goes on by itself: it waits for the content's result, reports it through
 * OnFinish and only then destroys the dialog.
 */
#include "home/events/holiday/HolidayDialog.h"

#include "Tovu/panels/Tovu_Panel.h"
#include "core/ScreenHelpers.h"
#include "economy/store/BaseIapManager.h"
#include "engine/render/Screen.h"
#include "home/ScaleSteps.h"
#include "home/events/holiday/HolidayDialogContent.h"

using namespace engine;

Task<Handle<HolidayDialog>> HolidayDialog::Show(std::string key, ObjectRef parent, Vec3 beginPos, std::string route) {
  const auto dialog = co_await AddressableUtils::Open<HolidayDialog>(key, parent);
  dialog->PlayEnterAnim(beginPos);
  dialog->StartAsync(route);
  co_return dialog;
}

void HolidayDialog::PlayEnterAnim(Vec3 beginPos) {
  // The pivot is the point's share of the screen, so the dialog grows from there: 540 of 1080
  // gives 0.5.
  Object()->Pivot = Vec2(beginPos) / Vec2(Screen::Size());
  Object()->SetScale(0.1f);
  ScaleThrough(Object(), {{1.1f, 0.16f, Ease::OutQuad}, {1, 0.16f, Ease::OutQuad}});
}

Task<> HolidayDialog::StartAsync(std::string route) {
  Managers::Iap->OnIAPShowing(route);
  const auto content = Object()->GetInChildren<HolidayDialogContent>();
  content->SeRoute(route);
  const int result = co_await content->GetResult();
  OnFinish(result == HolidayDialogContent::RESULT_BOUGHT);
  Tovu::Tovu_Panel::DestroyPanel(Object());
}
