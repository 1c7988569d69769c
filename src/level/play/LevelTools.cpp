/*
 * Spends the player's tools and plays them out on the board. A tool passes CanUseTool and then
 * TrySpend, which takes it from the inventory and starts the interval; its work on the board then
 * runs beside the button's animation. While views are being taken or replaced, _isHinting or
 * _disableTouch is up, and CanUseTool refuses a further tool. DoRefresh and DoExchange are open to
 * other callers too and spend nothing themselves.
 */
#include "level/play/LevelTools.h"

#include "backend/data/InventoryManager.h"
#include "backend/data/InventoryUtils.h"
#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "level/GameCreator.h"
#include "level/GoodScript.h"
#include "level/ShelfScript.h"
#include "level/play/LevelParts.h"
#include "level_screens/hud/UiCanvasScript.h"

using namespace engine;

namespace {

constexpr int MORE_TIME_SECONDS = 20;
/// The clock stands still for at least so long while a hint or a refresh plays, and the button stays down.
constexpr int HELD_SECONDS = 2;
// Shorter than TOOL_INTERVAL, so the button comes back about 0.18 seconds before the next tool is
// accepted.
constexpr float BUTTON_DOWN_SECONDS = 1.92f;

/// Where the hint lines up its set, and how far apart.
constexpr Vec3 HINT_STAGE(0, 2.8f, -5);
constexpr float HINT_SPACING = 2.2f;
/// The shelf index of a view that stands on none.
constexpr int NO_SHELF = -1;

}  // namespace

// A failed level still takes a tool while it is stuck, since a hint or a refresh can open the
// board up again. UseMoreTime turns that case down for itself.
bool LevelTools::CanUseTool() const {
  const LevelEnd& end = Parts().End;
  const bool isPlaying = _game.IsTimeStart() && !end.IsWon() && (!end.IsFailed() || end.IsStuck());
  return isPlaying && _toolInterval <= 0 && !IsChangingBoard();
}

void LevelTools::CoolDown() {
  // The last step may end a little below zero, which is why CanUseTool tests for <= 0.
  if (_toolInterval > 0) _toolInterval -= Time::Delta;
}

// The interval starts only after a successful spend, so a player who was sent to the buying panel
// is not kept waiting by it. Readiness is not tested here: callers ask CanUseTool first.
bool LevelTools::TrySpend(ToolType tool) {
  if (!Managers::Inventory->Use(InventoryUtils::ToInventoryKey(tool), 1)) {
    ShowBuyToolPanel(tool);
    return false;
  }
  _toolInterval = TOOL_INTERVAL;
  Managers::UserData->SetCurToolUsed(Managers::UserData->CurToolUsed() + 1);
  Hud().UpdateTools();
  return true;
}

void LevelTools::ShowBuyToolPanel(ToolType tool) {
  _game.BuyToolType = tool;
  _game.ShowPanelSoon(ResourceUtils::BUY_TOOL_PANEL);
}

// Takes the larger value instead of adding: 0 becomes 2, while 12 seconds left over from more time
// stay 12.
void LevelTools::HoldClock() { _game.ExTime = std::max(_game.ExTime, HELD_SECONDS); }

// The click is reported before the spend, so a tap with none in stock counts as a click but not as
// a use. DoHint is started without being awaited, which lets the button keep its own time.
Task<> LevelTools::UseHint() {
  if (!CanUseTool()) co_return;
  _game.HintClickEvent();
  if (!TrySpend(ToolType::Hint)) co_return;
  HoldClock();
  ++Board().HintUsed;
  Hud().UseHintBtnAnim();
  DoHint();
  _game.HintUseEvent();
  co_await Seconds(BUTTON_DOWN_SECONDS);
  Hud().ToolUseOverBtnAnim(_game.GetHintBtn());
}

Task<> LevelTools::UseRefresh() {
  if (!CanUseTool()) co_return;
  _game.RefreshClickEvent();
  if (!TrySpend(ToolType::Refresh)) co_return;
  HoldClock();
  PlaySound(AudioEffects::ToolRefresh);
  ++Board().RefreshUsed;
  Hud().UseRefreshBtnAnim();
  DoRefresh(true);
  _game.RefreshUseEvent();
  co_await Seconds(BUTTON_DOWN_SECONDS);
  Hud().ToolUseOverBtnAnim(_game.GetRefreshBtn());
  co_await Seconds(0.4f);
  Hud().ResetRefreshBtnState();
}

// Refused while ExTime is still running, so the seconds of two uses cannot be stacked, and on a
// stuck board, where more time opens no move.
Task<> LevelTools::UseMoreTime() {
  if (!CanUseTool() || _game.ExTime > 0 || Parts().End.IsStuck()) co_return;
  _game.MoreTimeClickEvent();
  if (!TrySpend(ToolType::MoreTime)) co_return;
  ++Board().MoreTimeUsed;
  Hud().UseMoreTimeBtnAnim();
  co_await Seconds(0.5f);
  DoMoreTime();
  _game.MoreTimeUseEvent();
  co_await Seconds(1);
  Hud().ToolUseOverBtnAnim(_game.GetMoreTimeBtn());
}

void LevelTools::DoMoreTime() { _game.ExTime += MORE_TIME_SECONDS; }

// The board gives up the set before anything is shown; the waits then pace the hammer against the
// tweens of LineUp. Counted from LineUp, the hammer appears at 0.08 seconds, its flicker at 0.31,
// and the effect and FinishHint start at 0.51.
Task<> LevelTools::DoHint() {
  GoodViews set = AutoFindMatches();
  if (set.empty()) co_return;
  // Raised only once there is a set, because the early return above never reaches FinishHint,
  // which lowers it again.
  _isHinting = true;
  CompleteSet(set);
  PlaySound(AudioEffects::ToolHammer);
  co_await Seconds(0.16f);
  LineUp(set);

  co_await Seconds(0.08f);
  const ObjectRef hammer = _game.GameRoot->Find("ToolNode/Hammer");
  const ObjectRef flicker = hammer->Find("light_flicker");
  hammer->SetActive(true);
  co_await Seconds(0.23f);
  flicker->SetActive(true);
  co_await Seconds(0.2f);
  // Not awaited: with its own delay the effect bursts 0.61 seconds after LineUp, just before the
  // goods reach their largest size at 0.64.
  ShowHintEffect(HINT_STAGE);
  co_await FinishHint(set);

  co_await Seconds(0.15f);
  Parts().Specials.CheckAllGoldenRoriv();
  flicker->SetActive(false);
  co_await Seconds(0.46f);
  hammer->SetActive(false);
  // Left to the end because FinishHint hands the views to the match event, and their tweens run
  // for 0.72 seconds after LineUp. At least 1.12 have passed here.
  for (const GoodView& good : set) good->Object()->Destroy();
}

GoodViews LevelTools::AutoFindMatches() {
  // A back row that was dealt a moment ago may not be showing yet.
  for (const auto& [index, shelf] : _game.Shelfs) Creator().UpdateBackRorivImmediately(index);
  // The board has already let go of these goods when the loop runs. One without a view is skipped,
  // and CompleteSet makes up the number.
  GoodViews set;
  for (const GoodPtr& good : Board().UseHint()) {
    const GoodView view = _game.FindRorivByData(good, good->ShelfLine == GoodData::FRONT_LINE);
    if (!view) continue;
    _game.RemoveRoriv(view);
    set.push_back(view);
  }
  return set;
}

// Needs at least one view in the set, since the missing ones copy the type of the first. They stay
// inactive until LineUp, and NO_SHELF keeps FinishHint from looking for a shelf to refill on their
// behalf.
void LevelTools::CompleteSet(GoodViews& set) {
  while (std::ssize(set) < GameData::MATCH_SIZE) {
    const ObjectRef object = GameUtils::InstanceRoriv(set.front()->Type, _game.ColsetRoot).WaitForCompletion();
    object->SetPosition(_game.GetGoodPosition(0, 0, false));
    object->SetActive(false);
    set.push_back(object->Get<GoodScript>());
    set.back()->ShelfIndex = NO_SHELF;
  }
}

// The goods are only hidden at the end of this, so that the listeners of the match can still read them.
void LevelTools::LineUp(const GoodViews& set) {
  // Starting one spacing left of the stage puts the first three goods at x = -2.2, 0 and 2.2.
  Vec3 place = HINT_STAGE - Vec3(HINT_SPACING, 0, 0);
  for (const GoodView& good : set) {
    const ObjectRef object = good->Object();
    object->SetParent(_game.ColsetRoot, true);
    object->SetActive(true);
    GameController::SetGray(good, false);
    good->MoveBy(tween::Move(object, place, 0.16f).SetEase(Ease::OutSine));
    // Arrives in 0.16 seconds, rests for 0.3, then dips, swells and shrinks under the hammer. The
    // steps add up to 0.72 seconds.
    good->ScaleBy(Sequence(good)
                      .Append(tween::Scale(object, 1, 0.16f))
                      .AppendInterval(0.3f)
                      .Append(tween::Scale(object, 0.7f, 0.03f).SetEase(Ease::InOutSine))
                      .Append(tween::Scale(object, 1.4f, 0.15f).SetEase(Ease::InOutSine))
                      .Append(tween::Scale(object, 0.5f, 0.08f))
                      .AppendCallback([object] { object->SetActive(false); }));
    place.x += HINT_SPACING;
  }
}

Task<> LevelTools::ShowHintEffect(Vec3 position) {
  co_await Seconds(0.1f);
  Creator().PlayEffect(OBJ_POOL_TYPE::HINT_EFFECT, position, 0.5f);
}

// A shelf that needs its new row in front gets the views at once, because FinishHint is about to
// bring that row forward. Elsewhere the row can take its short delay.
std::vector<int> LevelTools::RefillBackRows() {
  std::vector<int> bare;
  for (const int shelf : Board().UpdateBackRoriv()) {
    if (Board().IsShelfNeedMove(shelf)) {
      Creator().UpdateBackRorivImmediately(shelf);
      bare.push_back(shelf);
    } else {
      Creator().UpdateBackRoriv(shelf, 0.1f);
    }
  }
  return bare;
}

Task<> LevelTools::FinishHint(GoodViews set) {
  std::vector<int> changed = RefillBackRows();
  if (!changed.empty()) {
    // The new rows are seen at the back for a moment, and nothing may be put in front of them meanwhile.
    for (const int shelf : changed) _game.Shelfs.at(shelf)->CanTouch = false;
    co_await Seconds(0.1f);
    for (const int shelf : changed) _game.Shelfs.at(shelf)->CanTouch = true;
  }
  for (const GoodView& good : set) {
    // Adds the shelves that the set was taken from, without repeats: with 4 already in the list,
    // goods from 4, 7 and NO_SHELF give 4 and 7, so CheckEmpty runs once for each shelf.
    if (good->ShelfIndex != NO_SHELF && !Lists::Contains(changed, good->ShelfIndex))
      changed.push_back(good->ShelfIndex);
  }

  const int combo = Parts().Combo.Raise();
  tween::Delay(this, 0.2f, [this] { Hud().UpdateCombo(true, nullptr); });
  Parts().Shelves.TryDescLockShelfStage();
  Parts().Matches.PlayFlyStarsAnim(NO_SHELF, combo);
  // An empty list of matches lets the rows come forward without the wait for a vanishing set, as
  // the hint's goods have already left their shelves.
  for (const int shelf : changed) Parts().Matches.CheckEmpty({}, shelf);
  Parts().Tips.StopTipsRoriv();
  Hud().UpdateRorivCount();
  _game.MatchEvent(set, Vec3(0));
  _isHinting = false;
  _game.CheckGameOver();
}

// Touches are off from the first line until the new views stand. The selection is dropped first,
// as the selected view is about to be destroyed with the others.
Task<> LevelTools::DoRefresh(bool isToolRefresh) {
  constexpr float WIND_SECONDS = 0.4f;
  _disableTouch = true;
  Parts().Touch.Deselect(Parts().Touch.Selected());
  co_await Seconds(0.25f);
  const ObjectRef wind = _game.GameRoot->Find("ToolNode/FreshWind");
  const ObjectRef stars = wind->Find("FreshStar");
  wind->SetActive(true);
  for (const GoodViews& row : {_game.FrontRoriv, _game.BackRoriv}) {
    for (const GoodView& good : row) good->ScaleBy(tween::Scale(good->Object(), 0, WIND_SECONDS).SetEase(Ease::InBack));
  }
  co_await Seconds(WIND_SECONDS);

  // The old views go before the board deals anew, and CreateRoriv is awaited so that touches and
  // the match check below meet a finished board.
  _game.DestroyAllRoriv();
  Board().RefreshRoriv(isToolRefresh);
  co_await Creator().CreateRoriv(true);
  Parts().Shelves.UpdateSingleShelf();
  _disableTouch = false;
  // The new layout may hold a set on any shelf. It was no move of the player's, so false keeps it
  // out of the count of moves without a match.
  _game.CheckMatch(GameData::ALL_SHELVES, false);

  stars->SetActive(true);
  co_await Seconds(1);
  stars->SetActive(false);
  wind->SetActive(false);
}

// Keeps the views and moves them, unlike DoRefresh. The board exchanges its goods first, and each
// view then follows the data of its good.
void LevelTools::DoExchange() {
  Parts().Touch.Deselect(Parts().Touch.Selected());
  Parts().Shelves.UpdateSingleShelf();
  Board().ExchangeFronts();
  // Both lists are emptied and filled again, because a good may have changed between front and
  // back; this way each view ends up in just one of them.
  GoodViews goods = std::exchange(_game.FrontRoriv, {});
  Lists::Append(goods, std::exchange(_game.BackRoriv, {}));
  for (const GoodView& good : goods) {
    const bool isFront = good->IsFront();
    (isFront ? _game.FrontRoriv : _game.BackRoriv).push_back(good);
    // A back good on a single shelf is hidden altogether, while on other shelves it shows in grey.
    good->SetActive(isFront || !Board().IsSingleShelf(good->Data->ShelfIndex));
    _game.JumpGoodToShelf(good);
    GameController::SetGray(good, !isFront);
    good->SetShadow(isFront, false);
    good->CanTouch = isFront;
  }
}
