/*
 * Tests panels, dialogs, toasts and blocking overlays by opening them on the test canvas and
 * letting time pass. The showing counts are static, so a test that left a panel counted would
 * disturb later checks; several tests therefore end by expecting 0. Collect and WorkBehindOverlays
 * are coroutines that run beside the test body, one waiting for a dialog's result, the other
 * holding overlays open.
 */
#include "Tovu/dialogs/ErrorDialogContent.h"
#include "Tovu/overlays/BriskoLoading.h"
#include "Tovu/overlays/ClickBlocker.h"
#include "Tovu/overlays/Toast.h"
#include "Tovu/overlays/Tovu_Toast.h"
#include "Tovu/panels/ChoiceLock.h"
#include "Tovu/panels/Dialog.h"
#include "Tovu/panels/DialogShell.h"
#include "Tovu/panels/Panel.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "engine/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/Tovu/KitTest.h"

namespace {

using namespace Tovu;
using engine::ObjectRef;
using engine::Task;
using PopupTest = KitTest;

// Writes through `results` when the answer comes, so the vector must outlive the wait.
Task<> Collect(Task<int> result, std::vector<int>* results) {
  const int value = co_await result;
  results->push_back(value);
}

// The two scopes live as long as the coroutine, so stopping the task destroys them and should take
// their overlays away. The wait is far longer than the tests using it, which leaves Stop as the
// way out.
Task<> WorkBehindOverlays(ObjectRef parent) {
  const BriskoLoading::Scope loading(parent);
  const ClickBlocker::Scope blocker(parent);
  co_await engine::Seconds(100);
}

TEST_F(PopupTest, APanelIsCountedUntilItIsGoneHoweverOftenItIsClosed) {
  using enum ExitAnimType;
  // Each case pairs the exit animations with whether the panel outlives its closing for a moment.
  // A None in the list wins over a FadeOut beside it.
  const std::vector<std::pair<std::vector<ExitAnimType>, bool>> cases = {
      {{}, false}, {{FadeOut, None}, false}, {{FadeOut}, true}, {{FadeOut, ShrinkOut}, true}};
  for (const auto& [exits, lingers] : cases) {
    const ObjectRef popup = Put("Look/DialogPopup");
    int destroyed = 0;
    popup->Get<Panel>()->DefaultExitAnimTypes = exits;
    popup->Get<Panel>()->OnDestoryed = [&] { ++destroyed; };
    Wait(0.5);
    Panel::DestroyPanel(popup);
    // Short enough to catch an exit animation still under way.
    Wait(0.05);
    EXPECT_EQ(Panel::ShowingCount, lingers ? 1 : 0);
    // For the lingering cases this second close falls in the middle of the exit; it must not count
    // down or call back twice.
    Panel::DestroyPanel(popup);
    Wait(0.5);
    EXPECT_EQ(Panel::ShowingCount, 0);
    EXPECT_EQ(destroyed, 1);
  }
}

TEST_F(PopupTest, ASceneChangeTakesOpenPopupsOffBothCounts) {
  Put("Look/DialogPopup");
  ErrorDialogContent::ShowWithDefaultDialog(_canvas);
  const Task<> work = WorkBehindOverlays(_canvas);
  Wait(0.5);
  // The error dialog is on both counts, the plain popup on the first alone.
  EXPECT_EQ(Panel::ShowingCount, 2);
  EXPECT_EQ(Tovu_Panel::ShowingCount, 1);

  Tovu_Toast::ShowNoKey(_canvas, "Bye");
  ZezozUdozuDivovar::ReloadScene();
  Do("ready\nwait 2");
  // Stopped after the reload, so the scopes are destroyed when the scene they were opened in has
  // been replaced.
  work.Stop();
  EXPECT_EQ(Panel::ShowingCount, 0);
  EXPECT_EQ(Tovu_Panel::ShowingCount, 0);
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(PopupTest, EveryWaiterGetsTheResultOfABodyThatIsAlreadyGone) {
  using enum DialogContent::ExitAnimType;
  for (const auto exit : {None, FadeOut, SlideToBottom}) {
    const auto body = Put(ErrorDialogContent::PATH)->Get<DialogContent>();
    body->ExitAnim = exit;
    int callbacks = 0;
    std::vector<int> results;
    Dialog::ShowWithContent(_canvas, body, [&] { ++callbacks; });
    // Two waiters on one result: both must get the 3, while the dialog's own callback runs once.
    Collect(body->GetResult(), &results);
    Collect(body->GetResult(), &results);
    Wait(0.5);

    // Late in a slow frame, after the waiters have had their turn.
    engine::Sequence(body).AppendCallback([body] { body->Dismiss(3); });
    engine::Engine::Step(0.3f);
    Wait(0.5);
    EXPECT_THAT(results, testing::ElementsAre(3, 3));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Tovu_Panel::ShowingCount, 0);
  }
}

TEST_F(PopupTest, AShellStaysWhileItsBodyHidesAndClosesAfterTheCloseButton) {
  const ObjectRef shell = Put(Dialog::PATH);
  const auto body =
      engine::Templates::Instantiate(ErrorDialogContent::PATH, shell->Find("SafeArea"))->Get<DialogContent>();
  shell->Add<DialogShell>();
  Wait(0.5);
  body->Hide();
  Wait(0.5);
  EXPECT_FALSE(body->Object()->IsActive());
  // Hiding the body is no dismissal, so the shell stays open and counted.
  EXPECT_EQ(Tovu_Panel::ShowingCount, 1);

  body->Show();
  Do("wait 0.5\ntap @ErrorDialogContent/Ribbon/CloseButton\nwait 0.2");
  // A reference to a destroyed object tests false.
  EXPECT_FALSE(shell);
}

TEST_F(PopupTest, OnlyTheFirstChoiceCounts) {
  const ObjectRef popup = Put("Look/DialogPopup");
  int clicks = 0;
  popup->GetInChildren<engine::Button>()->OnClick.Add([&] { ++clicks; });
  Wait(0.5);
  EXPECT_TRUE(ChoiceLock::Take(popup));
  EXPECT_FALSE(ChoiceLock::Take(popup));
  // The lock is held, so this tap must not reach OnClick.
  Try("tap Ribbon/CloseButton");
  EXPECT_EQ(clicks, 0);
  ChoiceLock::Release(popup);
  Do("tap Ribbon/CloseButton");
  EXPECT_EQ(clicks, 1);
}

TEST_F(PopupTest, OneDismissRemovesTheOverlayForAllAndScopesLeaveNothingBehind) {
  const auto first = BriskoLoading::Show(_canvas);
  EXPECT_EQ(BriskoLoading::Show(_canvas), first);
  BriskoLoading::Dismiss();
  // The first Dismiss was enough although Show was called twice; this one finds nothing to remove.
  BriskoLoading::Dismiss();
  const Task<> work = WorkBehindOverlays(_canvas);
  Wait(0.1);
  EXPECT_FALSE(first);
  // One child for the loading overlay and one for the click blocker.
  EXPECT_EQ(_canvas->ChildCount(), 2);
  work.Stop();
  Wait(0.1);
  EXPECT_EQ(_canvas->ChildCount(), 0);
}

TEST_F(PopupTest, ToastsGoByThemselvesUnlessRefreshed) {
  Tovu_Toast::ShowNoKey(_canvas, "Saved");
  Toast::Show(_canvas, "Product-Name");
  Wait(0.9);
  EXPECT_EQ(Text("@Tovu_Toast"), "Saved");
  const auto toast = Topmost<Toast>();
  toast->RefreshStartTime();
  // The clock is now at 1.8 seconds, but the refreshed toast counts 0.9 and is still opaque.
  // Another 0.4 takes it to 1.3 and past its end.
  Wait(0.9);
  EXPECT_FALSE(IsActive("@Tovu_Toast"));
  EXPECT_EQ(toast->Get<engine::CanvasGroup>()->Alpha, 1);
  Wait(0.4);
  EXPECT_FALSE(toast);
}

}  // namespace
