// Pages of every good as a level draws it: in the front row, in the back row and golden, side by side, at the size
// that a level with three shelves across gives them. `tools/sheets` sets a grey copy beside each page.

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "board/ConfigManager.h"
#include "board/GameUtils.h"
#include "core/Managers.h"
#include "core/assets/AddressableUtils.h"
#include "core/assets/ResourceUtils.h"
#include "drive/LevelPlayer.h"
#include "drive/ScreenEntry.h"
#include "level/GameController.h"
#include "level/GoodScript.h"
#include "level/ShelfScript.h"
#include "level/Slots.h"

namespace drive {
namespace {

/// Its three shelves across give goods the size that most levels give them.
constexpr int SHEET_LEVEL = 9;
constexpr int GOODS_ACROSS = 3;
constexpr int GOODS_DOWN = 6;
constexpr int PER_PAGE = GOODS_ACROSS * GOODS_DOWN;
constexpr int PAGES = 10;
/// Between one good's three looks and the next good's, in slots.
constexpr float GAP = 0.45f;
constexpr float ROW_HEIGHT = 4.3f;
constexpr float TOP = 12.0f;

enum class Look { Front, Back, Golden };
constexpr std::array LOOKS{Look::Front, Look::Back, Look::Golden};

void Place(int type, Look look, engine::ObjectRef parent, engine::Vec3 at) {
  const engine::ObjectRef object = GameUtils::InstanceRoriv(type, parent).WaitForCompletion();
  const GoodView good = object->Get<GoodScript>();
  good->CanTouch = false;
  good->SetShadow(look != Look::Back, false);
  object->SetLocalPosition({at.x, at.y, look == Look::Back ? GameController::BACK_Z : GameController::FRONT_Z});
  if (look == Look::Back) GameController::SetGray(good, true);
  const std::string& golden = Managers::Config->GetGoldenResByType(type);
  if (look == Look::Golden && !golden.empty()) {
    const auto key = ResourceUtils::Format(ResourceUtils::GOLDEN_GOOD_RES, golden);
    good->SetGolden(AddressableUtils::AsyncLoadAs<engine::Sprite>(object, key).WaitForCompletion());
  }
}

/// Takes the level's own goods and shelves away, and sets out one page of goods on the plane of its shelves.
void ShowPage(Driver& driver, int page) {
  EnterLevel(driver, SHEET_LEVEL);
  driver.Do("ready");
  const auto game = GameController::Current;
  game->HideUI();
  for (const GoodView& good : game->FrontRoriv) good->Object()->SetActive(false);
  for (const GoodView& good : game->BackRoriv) good->Object()->SetActive(false);
  const engine::ObjectRef root = game->Shelfs.begin()->second->Object()->Parent();
  float left = 0, right = 0;
  for (const auto& [index, shelf] : game->Shelfs) {
    left = std::min(left, shelf->Object()->LocalPosition().x);
    right = std::max(right, shelf->Object()->LocalPosition().x);
    shelf->Object()->SetActive(false);
  }

  const std::vector<GoodTag>& goods = Managers::Config->GoodTags;
  if (page == PAGES - 1 && goods.size() > size_t(PAGES * PER_PAGE)) throw std::runtime_error("Add a page of goods");
  const float width = GOODS_ACROSS * (3 * Slots::SPACING + GAP) - GAP;
  const float start = (left + right - width) / 2;
  for (int index = page * PER_PAGE; index < std::min<int>(goods.size(), (page + 1) * PER_PAGE); ++index) {
    const int column = index % GOODS_ACROSS, row = index / GOODS_ACROSS % GOODS_DOWN;
    for (size_t look = 0; look < LOOKS.size(); ++look) {
      const float x = start + column * (3 * Slots::SPACING + GAP) + (look + 0.5f) * Slots::SPACING;
      Place(goods[index].Key, LOOKS[look], root, {x, TOP - row * ROW_HEIGHT, 0});
    }
  }
}

struct Pages {
  Pages() {
    for (int page = 0; page < PAGES; ++page) {
      entries.push_back(std::make_unique<ScreenEntry>(fmt::format("Goods{}", page + 1),
                                                      [page](Driver& driver) { ShowPage(driver, page); }));
    }
  }
  std::vector<std::unique_ptr<ScreenEntry>> entries;
};
const Pages PAGES_OF_GOODS;

}  // namespace
}  // namespace drive
