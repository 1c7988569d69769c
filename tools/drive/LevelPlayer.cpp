/*
 * Plays a level by driving one finger through the Driver's frames. Autoplay calls TryMove in a
 * loop; that takes a plan from NextMove, checks that it can be carried out at this moment and
 * hands it to Move. Planning is looser than picking, so a plan may have to wait some frames. The
 * level can end during any frame, which is why the handle to the game is tested again after frames
 * have run.
 */
#include "drive/LevelPlayer.h"

#include <algorithm>
#include <limits>
#include <map>

#include "backend/data/BaseSyncDataManager.h"
#include "backend/data/InventoryKeys.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataKeys.h"
#include "board/GameData.h"
#include "core/Managers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "drive/Appearance.h"
#include "drive/GameState.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Pointers.h"
#include "level/GoodScript.h"
#include "level/ShelfScript.h"
#include "level/play/LevelParts.h"
#include "level_screens/hud/ToolCell.h"

using namespace engine;

namespace drive {
namespace {

constexpr int FINGER = 0;
constexpr int DRAG_FRAMES = 8;
/// The finger holds a good this far below its centre.
constexpr Vec3 GRIP(0, -0.7f, 0);
/// Further out, a good on a belt is about to leave the screen.
constexpr float REACH_X = 9.5f;
/// Without a move for so long, `Autoplay` gives up. A belt has come round by then.
constexpr double PATIENCE_SECONDS = 120;
/// With no move worth making, it looks again after this long.
constexpr double RETHINK_SECONDS = 0.25;

}  // namespace

void EnterLevel(Driver& driver, int level, const std::function<void(GameData&)>& prepare) {
  if (!driver.IsStarted()) driver.Start();
  driver.RunUntil(IsSceneUp);
  // Levels count from 1 for the caller and from 0 in the data, so level 5 is stored as 4.
  Managers::SyncData->SetInt(SyncUserDataKeys::LEVEL, level - 1);
  ZezozUdozuDivovar::EnterGameScene();
  // Until loading begins the old scene still counts as up, and the last wait would end at once. It
  // also puts `prepare` between the start of loading and the moment the board is shown.
  driver.RunUntil(Scene::IsLoading);
  if (prepare) prepare(*GameData::Current());
  driver.RunUntil(IsSceneUp);
}

LevelPlayer::LevelPlayer(Driver& driver) : _driver(driver), _game(GameController::Current) {
  if (!_game || !_game->Data) throw std::runtime_error("no level is being played");
}

bool LevelPlayer::IsAtRest(const GameController& game) {
  if (game.Parts().Tools.IsChangingBoard()) return false;
  const auto isSettled = [](const GoodView& good) { return !good->IsMoving() && !good->IsComingForward; };
  return std::ranges::all_of(game.FrontRoriv, isSettled) &&
         std::ranges::all_of(game.Shelfs, [](const auto& shelf) { return shelf.second->CanTouch; });
}

GoodView LevelPlayer::ViewAt(Place place) const {
  // Goes from the slot to the good's data in the front row, and from there to its view. Callers
  // take an empty result to mean that no good stands there.
  return _game->FindRorivByData(_game->Data->TryGetGoodData(place.Shelf, GoodData::FRONT_LINE, place.Slot), true);
}

Vec2 LevelPlayer::ScreenPointOf(Place place) const {
  // The grip is added in world units, before the projection, so its length in pixels follows the
  // camera.
  return _game->MainCamera()->WorldToScreenPoint(_game->GetGoodPosition(place.Shelf, place.Slot, true) + GRIP);
}

bool LevelPlayer::IsInReach(Place place) const {
  // The belt limit is tested in world units, the screen edge and the HUD in pixels.
  const Vec2 point = ScreenPointOf(place);
  return std::abs(_game->GetGoodPosition(place.Shelf, place.Slot, true).x) < REACH_X &&
         Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(point) && !Pointers::HitTest(point);
}

void LevelPlayer::Move(Place from, Place to) {
  if (!_game->Shelfs.contains(from.Shelf) || !_game->Shelfs.contains(to.Shelf))
    throw std::runtime_error("no such shelf");
  // A shelf wider than the usual row accepts its further slots too.
  if (to.Slot < 0 || to.Slot >= std::max(_game->Shelfs.at(to.Shelf)->Width, GameData::SHELF_SLOTS))
    throw std::runtime_error("no such slot");
  if (!ViewAt(from)) throw std::runtime_error("no good stands there");
  if (!IsInReach(from)) throw std::runtime_error("the good is out of reach");
  const Vec2 start = ScreenPointOf(from);
  Vec2 finger = start;
  Input::PressFinger(FINGER, finger);
  // The press gets a frame of its own, so that the good is picked up before the finger moves.
  _driver.Frame();
  // Aimed anew in every frame, for the shelf may be moving.
  for (int frame = 1; frame <= DRAG_FRAMES && _game; ++frame) {
    // The start stays fixed and only the target is read anew: frame 4 of 8 puts the finger halfway
    // to where the slot is by then.
    finger = Lerp(start, ScreenPointOf(to), static_cast<float>(frame) / DRAG_FRAMES);
    Input::MoveFinger(FINGER, finger);
    _driver.Frame();
  }
  // Released at the last finger position. Working the target out again would need the game, which
  // may be gone by now.
  Input::ReleaseFinger(FINGER, finger);
  _driver.Frame();
}

bool LevelPlayer::IsOver(Handle<GameController> game) {
  return !game || game->IsGmaOver() || (game->IsGameFail() && !game->Parts().End.IsStuck());
}

std::string LevelPlayer::Autoplay(int maxMoves) {
  double lastMove = Time::RealNow;
  // Only completed drags count as moves. The patience runs from the last of them, or from the
  // start if there was none.
  for (int moves = 0; moves < maxMoves && !IsOver(_game) && Time::RealNow - lastMove < PATIENCE_SECONDS;) {
    // An open panel ends the run, which then answers "playing" unless the level is over.
    if (GameController::IsPanelShowing()) break;
    if (!TryMove()) continue;
    ++moves;
    lastMove = Time::RealNow;
  }
  if (!IsOver(_game)) return "playing";
  // A level that is gone altogether counts as won.
  return !_game || _game->IsGmaOver() ? "won" : "failed";
}

// Every branch has to let time pass, because Autoplay calls again at once and would otherwise spin
// without end.
bool LevelPlayer::TryMove() {
  // The first and the last branch both let a frame pass, for two reasons: the board takes no moves yet, or not this
  // one.
  if (!_game->IsTimeStart() || _game->Parts().Tools.IsChangingBoard()) {  // NOLINT(bugprone-branch-clone)
    _driver.Frame();
  } else if (_game->IsGameFail()) {
    AnswerStuckTip();
  } else if (const std::optional<PlannedMove> move = NextMove(); !move) {
    _driver.Wait(RETHINK_SECONDS);
  } else if (_game->Parts().Touch.TakesDrops(*_game->Shelfs.at(move->To.Shelf)) && CanPick(move->From)) {
    Move(move->From, move->To);
    return true;
  } else {
    _driver.Frame();
  }
  return false;
}

bool LevelPlayer::CanPick(Place place) const {
  const GoodView good = ViewAt(place);
  if (!good || !good->CanTouch || good->IsMoving()) return false;
  // Goods may overlap on the screen, so the one that a touch there would pick has to be this very
  // good.
  return _game->Parts().Touch.PickableAt(ScreenPointOf(place)) == good && IsInReach(place);
}

std::optional<PlannedMove> LevelPlayer::NextMove() {
  // Hit tests are dear, so each shelf is tried once.
  std::map<int, bool> reached;
  const auto isReached = [&](int shelf) {
    const auto [entry, isNew] = reached.try_emplace(shelf);
    // Both end slots must be in reach for the shelf to count, since the plan may use any slot
    // between them.
    if (isNew) entry->second = IsInReach({shelf, 0}) && IsInReach({shelf, GameData::SHELF_SLOTS - 1});
    return entry->second;
  };
  const auto canTake = [&](Place place) {
    const GoodView good = ViewAt(place);
    // A good that is still coming forward counts already, so the planner can reckon with it.
    // CanPick holds the drag back until it has arrived.
    return good && (good->IsComingForward || _game->Parts().Touch.IsPickable(*good)) && isReached(place.Shelf);
  };
  const auto canPut = [&](int shelf) { return !_game->IsLockedShelf(shelf) && isReached(shelf); };
  // The distance that a shelf still has to travel before it is level with the origin. At x = -3
  // and moving right it gives 3, at x = 3 it gives -3. A shelf that stands still gives infinity.
  const auto lead = [&](int shelf) {
    const Vec3 now = _game->GetShelfFuturePos(shelf, 0), step = _game->GetShelfFuturePos(shelf, 1) - now;
    return step == Vec3(0) ? std::numeric_limits<float>::infinity() : -glm::dot(now, glm::normalize(step));
  };
  return _planner.Choose(*_game->Data, {canTake, canPut, lead});
}

// With a tool in stock the player is helped out. Without one the level is given up.
void LevelPlayer::AnswerStuckTip() {
  _driver.Wait(LevelTools::TOOL_INTERVAL);
  // Frames have run during the wait, so the level may have been left, or may no longer be stuck.
  if (!_game || !_game->Parts().End.IsStuck()) return;
  const bool hasRefresh = _game->IsRefreshUnlock() && Managers::Inventory->GetAmount(InventoryKeys::REFRESH) > 0;
  if (hasRefresh) {
    _driver.Tap(TouchPointOf(*_game->GetRefreshBtn()->Object()));
  } else {
    _driver.Do("tap StuckTip/TipNode/BtnClose");
  }
}

}  // namespace drive
