// The controller's views: finding them, placing them and moving them to their records.

#include <algorithm>

#include "board/GameData.h"
#include "core/audio/AudioEffects.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "level/GameController.h"
#include "level/GameCreator.h"
#include "level/GoodScript.h"
#include "level/ShelfScript.h"
#include "level/Slots.h"
#include "level/play/LevelParts.h"
#include "level_screens/hud/UiCanvasScript.h"

using namespace engine;

namespace {

// Grey levels that `SetGray` fades a sprite's colour to. An ordinary good in the back goes almost
// black, while one with gold left stays bright enough to be told apart.
constexpr float BACK_BRIGHTNESS = 0.08f;
constexpr float GOLDEN_BACK_BRIGHTNESS = 0.35f;

}  // namespace

// Looks for the record itself and not for a type or place, so two equal goods on one shelf are not
// mixed up. Null means that the row asked about has no view for it, though the other row may.
GoodView GameController::FindRorivByData(const GoodPtr& good, bool isFront) const {
  const GoodViews& views = isFront ? FrontRoriv : BackRoriv;
  const auto found = std::ranges::find_if(views, [&](const GoodView& view) { return view->Data == good; });
  return found == views.end() ? nullptr : *found;
}

// Both passes fill one list that stops at `MATCH_SIZE`, front views first. With a size of 3 and
// two fitting views in front, just one from the back is added. A negative `type` accepts every
// type.
GoodViews GameController::GetShelfRoriv(int index, bool hasFront, bool hasBack, int type) const {
  GoodViews found;
  const auto collect = [&](const GoodViews& views) {
    for (const GoodView& view : views) {
      const bool fits = view->ShelfIndex == index && (type < 0 || view->Type == type);
      if (fits && std::ssize(found) < GameData::MATCH_SIZE) found.push_back(view);
    }
  };
  if (hasFront) collect(FrontRoriv);
  if (hasBack) collect(BackRoriv);
  return found;
}

// Takes the view out of play but leaves its object alive, so destroying that is up to the caller.
// Erasing from a list that lacks the view does nothing, so the row need not be known. The handle
// comes by value, since a reference into one of these lists would not survive the erasing.
void GameController::RemoveRoriv(GoodView good) {
  good->CanTouch = false;
  good->IsComingForward = false;
  std::erase(FrontRoriv, good);
  std::erase(BackRoriv, good);
  std::erase(_parts->Tips.OnTipRoriv, good);
  _parts->Touch.Deselect(good);
}

void GameController::DestroyAllRoriv() {
  GameCreator->CancelBackRoriv();
  // The braces copy both rows, and the loop runs over the copies. `RemoveRoriv` erases from the
  // real lists meanwhile, which would break a loop over the members themselves.
  for (const GoodViews& row : {FrontRoriv, BackRoriv}) {
    for (const GoodView& good : row) {
      RemoveRoriv(good);
      good->Object()->Destroy();
    }
  }
}

bool GameController::IsLockedShelf(int index) const { return Shelfs.at(index)->IsLocked(); }

// Counts views by their own `ShelfIndex`, not by the record's, so a view that is changing shelves
// must have taken over the new index before this is asked.
bool GameController::CanPreMatch(int type, int shelfIndex) const {
  return std::ssize(GetShelfRoriv(shelfIndex, true, false, type)) >= GameData::MATCH_SIZE;
}

void GameController::SetGray(GoodView good, bool isGray) {
  if (!isGray) return good->FadeBrightness(1, 0.4f);
  good->FadeBrightness(good->GoldenState > 0 ? GOLDEN_BACK_BRIGHTNESS : BACK_BRIGHTNESS, 0.05f);
}

void GameController::MoveGoodToShelf(GoodView good) {
  if (!good) return;
  // Has to be compared before the next line makes the two equal.
  const bool changesShelf = good->ShelfIndex != good->Data->ShelfIndex;
  good->ShelfIndex = good->Data->ShelfIndex;
  // Asked now, for by the time the good lands its set has left the front row.
  const char* sound =
      changesShelf && CanPreMatch(good->Type, good->ShelfIndex) ? AudioEffects::Drop : AudioEffects::Pick;

  const ObjectRef object = good->Object();
  // The new parent comes before the moves, because `LocalMove` works in the parent's space: under
  // the old shelf the good would head for the same slot there.
  object->SetParent(Shelfs.at(good->ShelfIndex)->Object(), true);
  const Vec3 slot = good->SlotPosition();
  // The good slides to its slot at its present depth, and then settles to the slot's depth in the
  // last 0.02 seconds.
  good->MoveBy(Sequence(good)
                   .Append(tween::LocalMove(object, {slot.x, slot.y, object->Z}, 0.15f).SetEase(Ease::InSine))
                   .Append(tween::LocalMove(object, slot, 0.02f))
                   .SetLink(this)
                   .OnComplete([this, sound] {
                     PlaySound(sound);
                     GoodMoveEvent();
                   }));
}

void GameController::JumpGoodToShelf(GoodView good) {
  good->ShelfIndex = good->Data->ShelfIndex;
  const ObjectRef object = good->Object();
  object->SetParent(Shelfs.at(good->ShelfIndex)->Object(), true);
  // An empty tween stops the scaling that is under way, which would otherwise fight with the
  // shrinking and growing below.
  good->ScaleBy({});
  // The good shrinks to nothing, changes place while it cannot be seen, grows back and then hops.
  good->MoveBy(Sequence(good)
                   .Append(tween::Scale(object, 0, 0.02f))
                   .AppendCallback([good] { good->Object()->SetLocalPosition(good->SlotPosition()); })
                   .Append(tween::Scale(object, 1, 0.02f))
                   .OnComplete([good] { good->JumpOnce(); }));
}

Vec3 GameController::GetGoodPosition(int shelfIndex, int slot, bool isFront) const {
  return GetGoodPosition(Shelfs.at(shelfIndex)->Object()->Position(), slot, isFront);
}

Vec3 GameController::GetGoodPosition(Vec3 shelfPos, int slot, bool isFront) {
  return shelfPos + Slots::Offset(slot, isFront);
}

// Assumes that the belt keeps its present velocity: a shelf at x = 2 moving at 1.5 a second is
// expected at x = 5 after 2 seconds. An unknown shelf gives the origin, so the result alone does
// not tell that it was missing.
Vec3 GameController::GetShelfFuturePos(int shelfIndex, float time) const {
  if (!Shelfs.contains(shelfIndex)) return Vec3(0);
  return Shelfs.at(shelfIndex)->Object()->Position() + _parts->Belts.VelocityOf(shelfIndex) * time;
}

// Shelves share a row when their heights agree once cut to tenths: 3.42 and 3.47 both give 34,
// while 3.51 gives 35 and belongs to the row above. `std::greater` puts the highest row first.
std::vector<std::vector<ShelfView>> GameController::GetSortShelfByHeight() const {
  std::map<int, std::vector<ShelfView>, std::greater<>> byTenths;
  for (const auto& [index, shelf] : Shelfs) {
    byTenths[static_cast<int>(shelf->Object()->Position().y * 10)].push_back(shelf);
  }
  std::vector<std::vector<ShelfView>> rows;
  rows.reserve(byTenths.size());
  for (auto& [tenths, row] : byTenths) rows.push_back(std::move(row));
  return rows;
}

Vec3 GameController::GetTimerPos() const {
  constexpr Vec3 ABOVE_THE_SHELVES(0, 18, -5);
  const Vec2 onScreen = Canvas::ScreenRect(*_canvasSc->GetTimerBg()).Center();
  // A point on the screen needs a depth to become a point in the world, and the camera's distance
  // to a fixed spot serves as that depth.
  const float depth = glm::distance(_mainCamera->Object()->Position(), ABOVE_THE_SHELVES);
  return _mainCamera->ScreenToWorldPoint({onScreen, depth});
}
