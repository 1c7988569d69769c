/*
 * Tests the widgets by handling them as a player would: templates are put on the canvas, fingers
 * press, move and tap at screen positions, and time passes. Results are read from the widget, from
 * its callbacks, or from the recorded calls for sounds and opened addresses. The waits are part of
 * the checks, since holds, animations and click guards depend on time, so changing a duration in a
 * widget may call for changing them here.
 */
#include "Tovu/buttons/ButtonHelper.h"
#include "Tovu/buttons/Tovu_Button.h"
#include "Tovu/buttons/Tovu_FullButton.h"
#include "Tovu/input/HyperlinkParser.h"
#include "Tovu/input/SlidingInput.h"
#include "Tovu/input/TwoFingerRotateGesture.h"
#include "Tovu/input/ZoomGesture.h"
#include "Tovu/motion/AnimationEventBridge.h"
#include "Tovu/motion/BreathAnim.h"
#include "Tovu/motion/CollectRewardAnimation.h"
#include "Tovu/style/LocalizedFontComponent.h"
#include "Tovu/style/TovuColorScheme.h"
#include "Tovu/style/TovuTextStyle.h"
#include "Tovu/style/Tovu_Text.h"
#include "Tovu/widgets/CountdownHelper.h"
#include "Tovu/widgets/NavigationBar.h"
#include "Tovu/widgets/ProgressBar.h"
#include "Tovu/widgets/Steppers.h"
#include "Tovu/widgets/Tovu_MultiplierRoller.h"
#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/Tovu/KitTest.h"

namespace {

using namespace Tovu;
using engine::Input;
using engine::ObjectRef;
using engine::SceneObject;
using engine::Vec3;
using testing::ElementsAre;
using WidgetTest = KitTest;

TEST_F(WidgetTest, AButtonHoldsOffRepeatedClicks) {
  using enum ButtonPreventClickType;
  // Two taps come in quick succession and a third 0.3 seconds later. Without a guard all three
  // count, Repeatedly drops the second, and OnlyOnce keeps the first alone. The click sound stands
  // for the accepted click.
  for (const auto& [guard, expected] : {std::pair(None, 3u), {Repeatedly, 2u}, {OnlyOnce, 1u}}) {
    const ObjectRef button = Put("Kit/Button");
    button->Get<Tovu_Button>()->PreventClickType = guard;
    Wait(0.1);
    ForgetCalls();
    Do("tap 375 667\ntap 375 667\nwait 0.3\ntap 375 667");
    EXPECT_EQ(Calls("sound", "click").size(), expected);
    // The next button appears at the same place and must get the taps alone.
    button->Destroy();
  }
}

TEST_F(WidgetTest, HoldingAStepperRunsToItsBoundAndSaysSoOnce) {
  const auto steppers = Put("Kit/Steppers")->Get<Steppers>();
  int notices = 0;
  steppers->OnMinValueExceeded = [&] { ++notices; };
  steppers->SetNumber(4);
  Do("wait 0.1\ntap IncreaseButton");
  EXPECT_EQ(Text("@Steppers/Text"), "5");

  const engine::Vec2 decrease = steppers->Find("DecreaseButton")->Position();
  Input::PressFinger(0, decrease);
  Wait(0.9);
  // After 0.9 seconds of holding, no step has been taken yet.
  EXPECT_EQ(steppers->GetNumber(), 5);
  Wait(1.5);
  Input::ReleaseFinger(0, decrease);
  Wait(0.1);
  // The repeated steps went from 5 down to the bound of 0 and no further, with one notice although
  // the finger stayed down.
  EXPECT_EQ(steppers->GetNumber(), 0);
  EXPECT_EQ(notices, 1);
}

TEST_F(WidgetTest, ABarCountsUpAndShowsNoFractionOfNothing) {
  const auto bar = Put("Kit/ProgressBar")->Get<ProgressBar>();
  const auto fill = bar->Bar->Get<engine::Image>();
  int reached = 0;
  bar->SetPercent(3, 10);
  bar->IncreaseTo(7, 1, [&](int count) { reached = count; });
  // A little more than the one second the count takes.
  Wait(1.1);
  EXPECT_EQ(reached, 7);
  EXPECT_EQ(Text("@ProgressBar"), "7/10");
  EXPECT_FLOAT_EQ(fill->FillAmount, 0.7f);
  // With a total of 0 the fill must be 0, not the result of 0 / 0.
  bar->SetPercent(0, 0);
  EXPECT_EQ(fill->FillAmount, 0);

  bar->Style = ProgressBar::TextStyle::Percent;
  bar->SetFormatStr("{0:0}%");
  // 45.6 percent is rounded to 46 by the format.
  bar->SetPercent(0.456f);
  EXPECT_EQ(Text("@ProgressBar"), "46%");
}

TEST_F(WidgetTest, TabsShareTheBarAndReportEveryClick) {
  const auto bar = Put("Kit/NavigationBar")->Get<NavigationBar>();
  for (int i = 0; i < 2; ++i) engine::Templates::Instantiate("Kit/NavigationCell", bar->Find("Buttons"));
  std::vector<int> clicks;
  bar->OnClickCell.Add([&](int index) { clicks.push_back(index); });
  // Both taps hit the second tab. The second tap finds it already open and is reported all the
  // same.
  Do("wait 0.1\ntap 500 1280\nwait 0.5\ntap 500 1280");
  // Just pages 0 and 1 exist, so this changes nothing and reports no click.
  bar->SwitchPage(2);
  EXPECT_THAT(clicks, ElementsAre(1, 1));
  EXPECT_EQ(bar->PageIndex(), 1);
  // Two tabs of 375 put the centre of the second half a tab, 187.5, right of the middle.
  EXPECT_EQ(bar->Find("Cursor")->LocalPosition().x, 187.5f);
}

TEST_F(WidgetTest, ACountdownEndsAfterMinusOne) {
  const auto countdown = _canvas->Add<CountdownHelper>();
  std::vector<int64_t> ticks;
  int stops = 0;
  countdown->OnTimerTick.Add([&](int64_t left) { ticks.push_back(left); });
  countdown->OnTimerStoped.Add([&] { ++stops; });
  // A countdown from 0 gives no tick and no stop; what is heard below belongs to the one from 3.
  countdown->CountdownFixTime(0);
  countdown->CountdownFixTime(3);
  Wait(7);
  // The tick of -1 comes after 0 and is the last, even though the wait goes on beyond it.
  EXPECT_THAT(ticks, ElementsAre(3, 2, 1, 0, -1));
  EXPECT_EQ(stops, 1);
}

TEST_F(WidgetTest, TheRollerStopsOnTheCellUnderItsCursor) {
  const auto roller = Put("Kit/MultiplierRoller")->Get<Tovu_MultiplierRoller>();
  roller->StartRoller();
  // Half the duration brings the cursor to the middle, x 0, over the cell worth 5.
  Wait(roller->Duration / 2);
  roller->StopRoller();
  // Time for the cursor to drift on, which it must not do once stopped.
  Wait(3);
  EXPECT_EQ(roller->GetCurrentCellMultiple(), 5);
  EXPECT_EQ(roller->Find("Cursor")->AnchoredPosition.x, 0);
  EXPECT_EQ(Calls("sound", "slot_wheel").size(), 1u);
}

TEST_F(WidgetTest, ARewardArrivesOnceInEveryFlyingStyle) {
  // A target at a fixed place that counts arrivals, so a reward delivered twice would show.
  struct Counter : engine::Component, Brisko::ICollectRewardTarget {
    int Collected = 0;
    Vec3 GetPosition() override { return {200, 300, 0}; }
    void OnRewardCollected() override { ++Collected; }
  };
  using enum Brisko::CollectAnimationStyle;
  for (const auto style : {Liner, Jump, BezierCurve, CatmullRomCurve, InBack}) {
    const auto counter = _canvas->Add<Counter>();
    const ObjectRef icon = SceneObject::Create("Icon", _canvas);
    icon->Add<Brisko::CollectRewardAnimation>()->Play(counter.Get(), style);
    Wait(1.1);
    EXPECT_EQ(counter->Collected, 1);
    // The curves end in floating-point sums, so the icon may be off by a hair.
    EXPECT_LT(glm::distance(icon->LocalPosition(), counter->GetPosition()), 0.01f);
  }
}

TEST_F(WidgetTest, TwoFingersTwistAndZoomUnlessAPanelShows) {
  const ObjectRef camera = SceneObject::Create("Camera");
  camera->Add<engine::Camera>()->Depth = -100;
  camera->Z = -10;
  const ObjectRef object = SceneObject::Create("Model");
  object->Add<TwoFingerRotateGesture>();
  object->Add<ZoomGesture>();
  Input::PressFinger(0, {300, 600});
  Input::PressFinger(1, {300, 700});
  Wait(0.1);
  // The line between the fingers turns from pointing along y to pointing along x, which is -90
  // degrees, and grows from 100 to 200, which doubles the scale.
  Input::MoveFinger(1, {500, 600});
  Wait(0.1);
  EXPECT_NEAR(object->Rotation.z, -90, 0.01);
  EXPECT_EQ(object->Scale, Vec3(2));

  Put("Look/Popup");
  // The fingers are now 10 apart and would shrink the model, but the open popup holds the gesture
  // off.
  Input::MoveFinger(1, {300, 610});
  Wait(0.1);
  EXPECT_EQ(object->Scale, Vec3(2));
}

TEST_F(WidgetTest, OnlyATapOnALinkOpensIt) {
  const ObjectRef label = Put("Look/Body");
  label->Get<engine::Text>()->Content = R"(<link="https://localhost/terms">Terms</link>)";
  label->Add<HyperlinkParser>();
  // Lands on the label but beside the word, which is around x 375.
  Do("wait 0.1\ntap 200 667");
  EXPECT_THAT(Calls("url"), testing::IsEmpty());
  Do("tap 375 667");
  EXPECT_EQ(Calls("url", "terms").size(), 1u);
}

TEST_F(WidgetTest, ASlidingInputGrowsWithItsRows) {
  const auto field = Put("Look/InputField")->Get<engine::InputField>();
  field->MultiLine = true;
  field->Object()->Add<SlidingInput>();
  field->SetValue("one");
  // The height of a single row is the unit for the check below.
  const float row = field->Label->Object()->Size().y;
  // Four line breaks make five rows, counting the empty second one and the empty last one.
  field->SetValue("one\n\nthree\nfour\n");
  EXPECT_FLOAT_EQ(field->Label->Object()->Size().y, 5 * row);
}

TEST_F(WidgetTest, ABridgeReportsTheStartAndEndOfAClip) {
  const auto animation = _canvas->Add<engine::Animation>();
  animation->Clips["wave"].Length = 0.5f;
  const auto bridge = _canvas->Add<AnimationEventBridge>();
  std::vector<std::string> heard;
  bridge->OnAnimationStart.Add([&](const std::string& clip, const AnimationEvent&) { heard.push_back("+" + clip); });
  bridge->OnAnimationEnded.Add([&](const std::string& clip, const AnimationEvent&) { heard.push_back("-" + clip); });
  animation->Play("wave");
  Wait(1);
  // One start and one end for a single play, in that order.
  EXPECT_THAT(heard, ElementsAre("+wave", "-wave"));
}

TEST_F(WidgetTest, KitTextsKeepTheirWeightAndStylesAreFound) {
  for (const char* key : {"Look/Body", "Look/Note"}) {
    const ObjectRef label = Put(key);
    // Read before the style components are added, as they are what might change it.
    const bool bold = label->Get<engine::Text>()->Bold;
    label->Add<Tovu_Text>();
    const auto font = label->Add<LocalizedFontComponent>();
    Wait(0.1);
    EXPECT_NE(font->AssetReference().Entry, "");
    EXPECT_EQ(label->Get<engine::Text>()->Bold, bold);
  }
  const auto palette = TovuColorScheme::Default();
  // Goes from name to colour and back to the index, which must be the first.
  EXPECT_EQ(palette->GetColorIndex(palette->GetColor("grey00")), 0);
  EXPECT_EQ(palette->GetColor(31).A, 0);
  EXPECT_EQ(TovuTextStyle::Default()->GetTextConfigNames()[1], "t_popup_title (48 B 333333)");
}

TEST_F(WidgetTest, AStepperStopsWhenItsButtonIsSwitchedOffUnderTheFinger) {
  const auto steppers = Put("Kit/Steppers")->Get<Steppers>();
  const auto increase = steppers->Find<Tovu_Button>("IncreaseButton");
  Wait(0.1);
  Input::PressFinger(0, increase->Object()->Position());
  // Long enough for the repeated steps to have begun.
  Wait(1.5);
  increase->DisableButton();
  // Read while the finger is still down, so that any step after the switch-off shows as a
  // difference.
  const int reached = steppers->GetNumber();
  Input::ReleaseFinger(0, increase->Object()->Position());
  Wait(1);
  // Without a step taken during the hold, the equality below would prove nothing.
  EXPECT_GT(reached, 0);
  EXPECT_EQ(steppers->GetNumber(), reached);
}

TEST_F(WidgetTest, AGameButtonFadesUnderTheFingerAndAFullButtonTakesOneClick) {
  const ObjectRef button = Put("Kit/GameButton");
  button->Add<Tovu_FullButton>();
  int clicks = 0;
  button->Get<engine::Button>()->OnClick.Add([&] { ++clicks; });
  Wait(0.1);
  Input::PressFinger(0, button->Position());
  Wait(0.1);
  EXPECT_FLOAT_EQ(button->Get<engine::CanvasGroup>()->Alpha, 0.6f);
  // Completes the first click; the tap that follows is a second one, which the full button must
  // swallow.
  Input::ReleaseFinger(0, button->Position());
  Do("wait 0.5\ntap 375 667");
  // The fade is undone once the finger is gone.
  EXPECT_EQ(button->Get<engine::CanvasGroup>()->Alpha, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ABreathComesRoundAgainAndStopsAtTheScaleItFound) {
  const auto breath = Put("Look/Button")->Add<BreathAnim>();
  const auto scale = [&] { return breath->Object()->Scale.x; };
  breath->Object()->SetScale(0.5f);
  breath->Play(0, 1);
  // Each round starts with the scale near its maximum. Playing again at that moment must not take
  // the enlarged scale for the resting one, so a second later it is back at 0.5. The next peak is
  // due 1 + 0.45 + 0.15 = 1.6 seconds after Play, which the second round checks.
  for (int round = 0; round < 2; ++round) {
    Wait(0.15);
    EXPECT_NEAR(scale(), breath->MaxScale, 0.05);
    breath->Play(0, 1);
    Wait(1);
    EXPECT_NEAR(scale(), 0.5, 0.001);
    Wait(0.45);
  }
  // Gets into the next breath, so that Stop has to bring the scale back from the middle of a
  // swing.
  Wait(0.1);
  breath->Stop();
  Wait(0.1);
  EXPECT_EQ(scale(), 0.5f);
}

}  // namespace
