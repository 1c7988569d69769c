/*
 * Tests the table and page views inside the running game. Rows serves as data source and counts in
 * `Asked` how often the table wants a height or a cell. Table connects it to a fresh table,
 * reloads and waits for the layout, after which the tests drag, scroll and look rows up by name.
 * One Rows object serves the whole fixture, so a second call of Table changes the sections of the
 * first table too.
 */
#include "Tovu/lists/PageView.h"
#include "Tovu/lists/TableView.h"
#include "engine/ui/ScrollView.h"
#include "tests/Tovu/KitTest.h"

namespace {

using namespace Brisko;
using engine::Handle;
using engine::SceneObject;

constexpr float ROW_HEIGHT = 100;

/// Rows that are named after their section and row.
struct Rows : engine::Tracked, ITableViewDataSource {
  // The number of rows in each section.
  std::vector<int> Sections;
  int Asked = 0;

  int GetNumOfSections(TableView&) override { return static_cast<int>(Sections.size()); }
  int GetNumOfCellsInSection(TableView&, int section) override { return Sections.at(section); }
  float GetHeightOfCell(TableView&, int, int) override {
    ++Asked;
    return ROW_HEIGHT;
  }
  Handle<TableViewCell> GetTableViewCell(TableView& table, int section, int row) override {
    ++Asked;
    auto cell = table.DequeueCell("row");
    // A cell is created just when none can be reused, so the child count of the content shows how
    // well recycling works.
    if (!cell) cell = SceneObject::Create("", table.Content())->Add<TableViewCell>();
    cell->TypeIdentifier = "row";
    cell->Object()->Name = fmt::format("Row{}_{}", section, row);
    return cell;
  }
};

class ListTest : public KitTest {
 protected:
  Handle<TableView> Table(std::vector<int> sections, float topPadding = 0) {
    const auto table = Put("Kit/TableView")->Get<TableView>();
    _rows.Sections = std::move(sections);
    table->SetDataSource(&_rows);
    table->SetTopPadding(topPadding);
    table->ReloadData();
    Wait(0.1);
    return table;
  }

  Rows _rows;
};

TEST_F(ListTest, TenThousandRowsScrollOnAScreenfulOfCells) {
  const auto table = Table({10000});
  const engine::ObjectRef content = table->Content();
  Do("drag 375 1000 375 400 0.2");
  // Read right after the finger lifts, so that what follows is coasting alone.
  const float released = content->AnchoredPosition.y;
  Wait(5);
  const float coasted = content->AnchoredPosition.y;
  EXPECT_GT(coasted, released + 3 * ROW_HEIGHT);

  Do("wheel @TableView -10\nwait 2");
  EXPECT_GT(content->AnchoredPosition.y, coasted + ROW_HEIGHT);
  // The row after the one at the top edge: an offset of 1250 gives 12 + 1, so Row0_13.
  EXPECT_TRUE(IsActive(fmt::format("Row0_{}", static_cast<int>(content->AnchoredPosition.y / ROW_HEIGHT) + 1)));

  // A vertical position of 0 is the bottom of the list.
  table->ScrollRect()->SetNormalizedPosition({0, 0});
  Wait(0.1);
  EXPECT_TRUE(IsActive("Row0_9999"));
  EXPECT_LE(content->ChildCount(), 10);
}

TEST_F(ListTest, RowsRunOnAcrossSectionsBelowThePadding) {
  const engine::ObjectRef content = Table({3, 0, 2}, 12)->Content();
  EXPECT_EQ(content->ChildCount(), 5);
  EXPECT_EQ(content->Find("Row0_0")->AnchoredPosition.y, -12);
  // Section 1 is empty, so this is the fifth row, below the padding and four others: 12 + 4 * 100.
  // The content is 12 + 5 * 100 high.
  EXPECT_EQ(content->Find("Row2_1")->AnchoredPosition.y, -412);
  EXPECT_EQ(content->Size().y, 524);
}

TEST_F(ListTest, AnEmptyTableAsksForNoRow) {
  Table({0});
  Do("drag 375 1000 375 400 0.2\nwait 1");
  // This second table has no data source when it reloads.
  Put("Kit/TableView")->Get<TableView>()->ReloadData();
  EXPECT_EQ(_rows.Asked, 0);
}

TEST_F(ListTest, PagesSnapAfterASwipe) {
  const engine::ObjectRef view = Put("Kit/TableView");
  const auto scroll = view->Get<engine::ScrollView>();
  scroll->Horizontal = true;
  scroll->Vertical = false;
  const float width = view->Size().x;
  // With the pivot at the left edge, x is 0 on the first page and -width on the second.
  scroll->Content->Pivot.x = 0;
  scroll->Content->SizeDelta.x = width;
  std::vector<int> entered;
  for (int page : {0, 1}) {
    SceneObject::Create("Page", scroll->Content)->Add<PageViewCell>()->OnEnterPage = [&, page] {
      entered.push_back(page);
    };
  }
  const auto pages = view->Add<PageView>();

  Do("drag 600 600 500 600\nwait 1\ndrag 600 600 350 600\nwait 1\ndrag 600 600 350 600\nwait 1");
  EXPECT_NEAR(scroll->Content->AnchoredPosition.x, -width, 0.01);
  pages->JumpToPage(1);
  pages->JumpToPage(0);
  EXPECT_THAT(entered, testing::ElementsAre(0, 1, 1, 0));
}

}  // namespace
