/*
 * Checks where layout components put their children and how large a fitted box becomes, by
 * comparing sizes and positions. Each test builds a small tree under Root with Box, steps a frame
 * so that pending layout runs, and then reads the results. Positions run from the parent's centre
 * to the child's centre, with y pointing up.
 */
#include "engine/text/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AColumnGrowsWithWrappedTextInOneFrame) {
  const ObjectRef column = Box("Column", Root, {300, 0});
  const Handle<ColumnLayout> layout = column->Add<ColumnLayout>();
  layout->Padding = {10, 20, 10, 30};
  layout->Spacing = 5;
  layout->ControlChildWidth = true;
  column->Add<SizeFitter>()->VerticalFit = FitMode::PreferredSize;
  const Handle<Text> text = Box("Text", column, {})->Add<Text>();
  text->Content = "Enough words to need more than one line";
  text->Object()->Add<SizeFitter>()->VerticalFit = FitMode::PreferredSize;
  // An inactive child takes neither room nor spacing, which is why the expected height below holds
  // Spacing only once.
  Box("Hidden", column, {50, 50})->SetActive(false);
  const ObjectRef last = Box("Last", column, {100, 40});
  Frames();
  // Padding runs left, top, right, bottom, so 300 - 10 - 10 leaves 280 for the text.
  EXPECT_EQ(text->Object()->Size().x, 280);
  EXPECT_GT(text->Object()->Size().y, 2 * text->FontSize);
  EXPECT_FLOAT_EQ(column->Size().y, 20 + text->PreferredHeight() + 5 + 40 + 30);
  EXPECT_FLOAT_EQ(Canvas::ScreenRect(*last).Y, Canvas::ScreenRect(*column).Y + 30);
}

TEST_F(LayoutTest, ARowSharesItsRoomAndLetsChildrenBeAnimated) {
  const ObjectRef row = Box("Row", Root, {500, 100});
  row->Add<RowLayout>()->ControlChildWidth = true;
  const ObjectRef fixed = Box("Fixed", row, {100, 50}), wide = Box("Wide", row, {0, 50});
  const Handle<LayoutElement> element = wide->Add<LayoutElement>();
  // With no preferred width and the only flexible share, this box gets what the other leaves: 500
  // - 100 = 400.
  element->PreferredWidth = 0;
  element->FlexibleWidth = 1;
  Frames();
  EXPECT_EQ(wide->Size().x, 400);
  EXPECT_EQ(fixed->AnchoredPosition, Vec2(-200, 0));

  // A settled row does not write positions again until something changes, so an animation can own
  // them. The new sibling order below makes the row place its children once more.
  fixed->AnchoredPosition = {7, 7};
  Frames();
  EXPECT_EQ(fixed->AnchoredPosition, Vec2(7, 7));
  fixed->SetAsLastSibling();
  Frames();
  EXPECT_EQ(fixed->AnchoredPosition, Vec2(200, 0));
}

TEST_F(LayoutTest, AMirroredRowRunsFromTheRight) {
  const ObjectRef row = Box("Row", Root, {500, 100});
  const Handle<RowLayout> layout = row->Add<RowLayout>();
  layout->Padding = {30, 0, 0, 0};
  layout->ChildAlignment = Alignment::Left;
  const ObjectRef first = Box("First", row, {100, 50}), second = Box("Second", row, {50, 50});
  Frames();
  EXPECT_EQ(first->AnchoredPosition, Vec2(-170, 0));
  // From the left edge at -250, the padding of 30, the first box's 100 and half of the second's 50
  // lead to -95.
  EXPECT_EQ(second->AnchoredPosition, Vec2(-95, 0));
  layout->Mirror();
  Frames();
  EXPECT_EQ(first->AnchoredPosition, Vec2(170, 0));
  EXPECT_EQ(second->AnchoredPosition, Vec2(95, 0));
}

TEST_F(LayoutTest, AGridWrapsAndMirrors) {
  const ObjectRef box = Box("Grid", Root, {350, 0});
  const Handle<GridLayout> grid = box->Add<GridLayout>();
  grid->Spacing = {10, 20};
  grid->ChildAlignment = Alignment::TopLeft;
  box->Add<SizeFitter>()->VerticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i) Box("Cell", box, {});
  Layout::Rebuild(box);
  EXPECT_EQ(box->Size().y, 220);
  // Three cells of 100 with gaps of 10 need 320 of the 350, so the fourth cell opens a second row:
  // x = -175 + 50, y = 110 - 100 - 20 - 50.
  EXPECT_EQ(box->Child(3)->AnchoredPosition, Vec2(-125, -60));
  grid->Mirror();
  Frames();
  EXPECT_EQ(box->Child(3)->AnchoredPosition, Vec2(125, -60));
}

}  // namespace
}  // namespace engine
