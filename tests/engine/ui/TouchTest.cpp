// Who gets a touch, and what scroll views make of it.

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class TouchTest : public UiTest {
 protected:
  // The content is created before the ScrollView is added and is the view's only child. The view
  // is 400 by 400, so content of 2000 can travel 800 either way from its centred start.
  static Handle<ScrollView> AddScrollView(ObjectRef parent, Vec2 contentSize) {
    const ObjectRef view = Box("View", parent, {400, 400});
    Box("Content", view, contentSize);
    view->Add<RectMask>();
    return view->Add<ScrollView>();
  }
};

TEST_F(TouchTest, EachPhaseOfEachFingerGetsAFrame) {
  using enum TouchPhase;
  // All of this input arrives before the first frame. The queue has to spread it out, or a quick
  // press and release would merge and the press would be lost.
  Input::PressFinger(0, {10, 10});
  Input::PressFinger(1, {90, 90});
  Input::MoveFinger(0, {15, 10});
  Input::ReleaseFinger(0, {30, 10});
  std::vector<std::pair<TouchPhase, TouchPhase>> phases;
  for (int frame = 0; frame < 3; ++frame) {
    Frames();
    phases.emplace_back(Input::GetTouch(0).Phase, Input::GetTouch(1).Phase);
    // The move to 15 and the release at 30 both count towards the one Moved frame, 30 - 10 = 20,
    // so the Ended frame has no movement left to report.
    EXPECT_EQ(Input::GetTouch(0).Delta.x, frame == 1 ? 20 : 0);
  }
  EXPECT_THAT(phases, ElementsAre(std::pair(Began, Began), std::pair(Moved, Stationary), std::pair(Ended, Stationary)));
}

TEST_F(TouchTest, ACoverKeepsTapsFromAButtonUnlessItLetsThemThrough) {
  struct Case {
    const char* Cover;
    void (*Prepare)(ObjectRef);
    bool Blocks;
  };
  // Blocks tells whether the cover should keep the tap from the button beneath it. Opacity and a
  // disabled Button make no difference; the raycast settings, the scale and the canvas order do.
  const Case cases[] = {
      {"transparent", [](ObjectRef o) { o->Get<Image>()->Color.A = 0; }, true},
      {"a disabled button", [](ObjectRef o) { o->Add<Button>()->SetEnabled(false); }, true},
      {"no target", [](ObjectRef o) { o->Get<Image>()->RaycastTarget = false; }, false},
      {"in an open group", [](ObjectRef o) { o->Add<CanvasGroup>()->BlocksRaycasts = false; }, false},
      {"scaled to nothing", [](ObjectRef o) { o->SetScale(0); }, false},
      {"flat and mirrored",
       [](ObjectRef o) {
         // Zero depth and a negative width still leave an area on screen, unlike a scale of zero
         // in x and y.
         o->Scale = {-1, 1, 0};
       },
       true},
      {"a canvas without raycaster", [](ObjectRef o) { o->Add<Canvas>()->SortingOrder = 1; }, false},
      {"a lower canvas", [](ObjectRef o) { o->Add<Raycaster>(), o->Add<Canvas>()->SortingOrder = -1; }, false},
      {"a higher canvas", [](ObjectRef o) { o->SetSiblingIndex(0), o->Add<Raycaster>(), o->Add<Canvas>(); }, true},
  };
  const ObjectRef button = AddButton("Button", Root, {100, 100});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Cover);
    // As the newest child of Root the cover lies above the button, except where Prepare gives it
    // another place.
    const ObjectRef cover = Box("Cover", Root, {300, 300});
    cover->Add<Image>();
    test.Prepare(cover);
    Tap(MIDDLE);
    // The exchange also empties Clicks, so that a click let through in one case cannot count in
    // the next.
    EXPECT_EQ(std::exchange(Clicks, {}).empty(), test.Blocks);
    // Obstacle has to agree with what the real tap did, and name the cover by its path when it
    // blocks.
    EXPECT_EQ(Pointers::Obstacle(*button, MIDDLE).value_or("").starts_with("Canvas/Cover"), test.Blocks);
    cover->SetActive(false);
  }
}

TEST_F(TouchTest, AClickNeedsThePressAndTheReleaseOnALiveButton) {
  const ObjectRef button = AddButton("Button", Root, {100, 100});
  // The button reaches 50 from its centre, so the first drag ends outside it and the second starts
  // outside it.
  Drag(MIDDLE, {200, 0});
  Drag(MIDDLE + Vec2(200, 0), {-200, 0});
  Input::PressFinger(0, MIDDLE);
  Input::CancelTouches();
  // The press and the cancellation need a frame each before the pressed state can be judged.
  Frames(2);
  EXPECT_FALSE(button->Get<Button>()->IsPressed());
  button->Destroy();
  Tap(MIDDLE);
  EXPECT_THAT(Clicks, IsEmpty());
}

TEST_F(TouchTest, TheCanvasFollowsTheWindow) {
  AddButton("Corner", Root, {100, 100}, {-50, -50})->AnchorMin = Vec2(1);
  Root->Find("Corner")->AnchorMax = Vec2(1);
  Screen::SetSize(1500, 3500);
  Frames();
  EXPECT_EQ(Root->Size(), Vec2(750, 1750));
  // The width doubles from 750 to 1500, so one canvas unit covers two pixels and the height
  // becomes 3500 / 2 = 1750. The button anchored to the top right corner then starts at (1300,
  // 3300).
  EXPECT_EQ(Canvas::ScreenRect(*Root->Find("Corner")), (Rect{1300, 3300, 200, 200}));
  Tap({1310, 3310});
  EXPECT_THAT(Clicks, ElementsAre("Corner"));
}

TEST_F(TouchTest, ACanvasInTheWorldIsTouchedThroughTheCamera) {
  const Handle<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
  camera->Object()->Z = -20;
  const ObjectRef shelf = SceneObject::Create("Shelf");
  shelf->Add<Canvas>()->WorldSpace = true;
  shelf->Add<Raycaster>();
  // At this scale the 100 wide button spans one world unit, from 2.5 to 3.5 around x = 3. The tap
  // at 3.6 misses and the one at 3.4 hits.
  shelf->SetScale(0.01f);
  shelf->SetPosition({3, 4, 2});
  AddButton("Unlock", shelf, {100, 100});
  Tap(camera->WorldToScreenPoint({3.6f, 4, 2}));
  Tap(camera->WorldToScreenPoint({3.4f, 4, 2}));
  EXPECT_THAT(Clicks, ElementsAre("Unlock"));
}

TEST_F(TouchTest, AListGlidesSpringsBackAndHidesWhatIsOutside) {
  const Handle<ScrollView> list = AddScrollView(Root, {400, 2000});
  const ObjectRef row = AddButton("Row", list->Content, {400, 2000});
  // The row does extend to this point, but the view ends 200 from the middle and its mask cuts off
  // touches as well as pixels.
  EXPECT_THAT(Pointers::Obstacle(*row, MIDDLE + Vec2(0, 300)), Optional(HasSubstr("nothing takes")));

  Drag(MIDDLE, {0, 150});
  Frames(5);
  // The finger moved only 150, so the rest was covered by the glide after the release.
  EXPECT_GT(list->Content->AnchoredPosition.y, 190);
  Tap(MIDDLE);
  EXPECT_THAT(Clicks, IsEmpty()) << "neither the drag nor the tap that stops the glide is a click";
  Tap(MIDDLE);
  EXPECT_THAT(Clicks, ElementsAre("Row"));

  // Zero is the bottom end, where the content stands at (2000 - 400) / 2 = 800. Dragging on
  // stretches it past that end, and the 90 frames give it 1.5 seconds to spring back.
  list->SetNormalizedPosition({0, 0});
  Drag(MIDDLE, {0, 190});
  EXPECT_GT(list->Content->AnchoredPosition.y, 830);
  Frames(90);
  EXPECT_FLOAT_EQ(list->Content->AnchoredPosition.y, 800);

  Input::TurnWheel(MIDDLE, {0, 50});
  Frames(90);
  EXPECT_NEAR(list->NormalizedPosition().y, 1, 1e-4);
}

TEST_F(TouchTest, NestedListsShareDragsByDirection) {
  const Handle<ScrollView> pages = AddScrollView(Root, {2000, 400});
  pages->Horizontal = true;
  pages->Vertical = false;
  const Handle<ScrollView> list = AddScrollView(pages->Content, {400, 2000});
  // Without inertia the content stops with the finger, so the final positions can be compared
  // exactly.
  pages->Inertia = list->Inertia = false;
  // The larger component picks the list: 100 against 30 goes to the vertical one, which ignores
  // the 30 sideways. The second drag goes to the pages in the same way.
  Drag(MIDDLE, {30, 100}, 2);
  Drag(MIDDLE, {-100, 30}, 2);
  EXPECT_EQ(list->Content->AnchoredPosition, Vec2(0, 100));
  EXPECT_EQ(pages->Content->AnchoredPosition, Vec2(-100, 0));
}

}  // namespace
}  // namespace engine
