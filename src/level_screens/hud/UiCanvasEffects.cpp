/*
 * Plays the HUD's effects: boosters at the start, the clock counting up, the count of cleared
 * goods, and stars flying to the counter. Game data often changes at once while the display
 * catches up through tweens. _lastTime holds the number from which the clock counts, and
 * _starsInFlight the stars that are won but have not landed. Match stars and time stars both end
 * in LandStars, which settles that debt.
 */
#include <algorithm>
#include <utility>

#include "backend/data/InventoryKeys.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "core/ScreenHelpers.h"
#include "core/effects/GameObjPool.h"
#include "engine/anim/Animation.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "level/GameController.h"
#include "level/GameCreator.h"
#include "level_screens/Motions.h"
#include "level_screens/ToolManager.h"
#include "level_screens/hud/UiCanvasScript.h"

using namespace engine;

namespace {

constexpr int BOOSTER_ROCKETS = 3;
constexpr int SECONDS_PER_STREAK_LEVEL = 5;

constexpr int MAX_MATCH_STARS = 5;
constexpr int MATCH_STAR_SCATTER = 50;
constexpr int MAX_TIME_STARS = 8;
constexpr int SECONDS_PER_STAR = 10;
/// Where the clock is, seen from the star counter.
constexpr Vec3 TIME_STAR_START{-200, 0, 0};
constexpr Vec3 TIME_STAR_DIP{0, -80, 0};

/// Whether a selected booster works: for free while its unlimited period runs, else for one of its stock.
bool PayForBooster(const char* key) {
  // The unlimited period is tested first, so nothing is taken from the stock while it runs.
  return Managers::ToolMgr->GetToolLimitTime(key) > 0 || Managers::Inventory->Use(key, 1);
}

/// The stars that icon `index` of `icons` brings. The last brings all that are left.
int WorthOf(int index, int icons, int stars) { return index + 1 == icons ? stars - index : 1; }

}  // namespace

Task<> UiCanvasScript::PlayBoosterAnim() {
  const int streak = Managers::UserData->BoosterLevel();
  // The switch is tested before the payment, so a booster that is off costs nothing.
  const bool hasRocket = Managers::UserData->IsRocketOn() && PayForBooster(InventoryKeys::ROCKET);
  const bool hasClock = Managers::UserData->IsClockOn() && PayForBooster(InventoryKeys::CLOCK);
  // A paid rocket with a streak of 2 gives 3 + 2 = 5 rockets, and the streak alone adds 5 * 2 = 10
  // seconds.
  const int rockets = (hasRocket ? BOOSTER_ROCKETS : 0) + streak;
  const int seconds = (hasClock ? Managers::ToolMgr->ClockTimeAdd : 0) + SECONDS_PER_STREAK_LEVEL * streak;
  if (rockets <= 0 && seconds <= 0) co_return;

  PlayShowToolAnim(false);
  PlayShowBoosterMaskAnim();
  if (rockets > 0) _game->PlayBoosterRocketAnim(rockets, /*isLily=*/!hasRocket, /*onlyOne=*/seconds <= 0);
  if (seconds > 0) _game->PlayBoosterClockAnim(seconds, /*isLily=*/!hasClock, /*onlyOne=*/rockets <= 0);
  // Five rockets take 4.2 + 0.65 = 4.85 seconds. The clock's 2 seconds count only when no rocket
  // flies, as both effects start together.
  const double duration = rockets > 0 ? 4.2 + 0.13 * rockets : 2;
  co_await Seconds(duration);
  PlayShowToolAnim(true);
}

Task<> UiCanvasScript::PlayShowBoosterMaskAnim() {
  co_await Seconds(0.1f);
  // Made clear before it is switched on, so it does not flash at its old alpha.
  _boosterMask->Alpha = 0;
  _boosterMask->SetActive(true);
  tween::Fade(_boosterMask, 1, 0.2f);
  co_await Seconds(0.92f);
  co_await tween::Fade(_boosterMask, 0, 0.27f);
  _boosterMask->SetActive(false);
}

Task<> UiCanvasScript::ShowSoldOutTip() {
  const auto notice = Find<Animation>("SpecialLevelNotice");
  const bool isFirst = Managers::UserData->GetEnterClassicCount() == ConfigManager::SOLD_OUT_LEVEL_LIST_1.front();
  const char* clip = isFirst ? "SpecialLevelNotice" : "SpecialLevelNoticeShort";
  notice->SetActive(true);
  co_await Seconds(0.3f);
  co_await notice->Play(clip);
  notice->SetActive(false);
}

Task<> UiCanvasScript::AddClockTime(int addTime) {
  const ObjectRef text = _timeCom->Object();
  Sequence(this).Append(tween::Scale(text, 0.6f, 0.1f)).Append(tween::Scale(text, 1, 0.1f));
  // Taken before AddTime, so that the display counts from the old value: with 40 seconds left and
  // 10 added, it runs from 40 to 50.
  _lastTime = _game->Data->LeftTime;
  _game->Data->AddTime(addTime);
  _game->Data->ClockAddTime += addTime;
  return CountClockUp(ResourceUtils::CLOCK_TIMER_EFFECT);
}

Task<> UiCanvasScript::PlayReviveAddTime() {
  const ObjectRef text = _timeCom->Object();
  Sequence(this)
      .Append(tween::Scale(text, 0.8f, 0.1f))
      .Append(tween::Scale(text, 1.1f, 0.1f))
      .Append(tween::Scale(text, 1, 0.08f));
  // Adds no time itself. The clock counts from 0 to whatever LeftTime holds once the effect has
  // loaded.
  _lastTime = 0;
  return CountClockUp(ResourceUtils::REVIVE_TIMER_EFFECT);
}

// The key is taken by value because the coroutine outlives the call, and a reference to the
// caller's temporary string would dangle.
Task<> UiCanvasScript::CountClockUp(std::string effectKey) {
  PlaySound(AudioEffects::BoosterTimeAdd);
  const ObjectRef sparks = co_await AddressableUtils::AsyncLoadAsSceneObject(effectKey, _timeCom->Object());
  // The clock may tick during the count.
  IncreaseTimeTo(_game->Data->LeftTime, 0.8f, [this] { ShowTime(_game->Data->LeftTime); });
  co_await Seconds(0.5f);
  sparks->Destroy();
}

Tween UiCanvasScript::IncreaseTimeTo(int num, float duration, Action callback) {
  _numTween.Kill();
  // _lastTime follows each number shown, so a count that replaces this one goes on from there
  // unless its caller sets another start.
  _numTween = Motions::Count(this, _lastTime, num, duration, [this](int value) { ShowTime(_lastTime = value); });
  return _numTween.OnComplete(std::move(callback));
}

Tween UiCanvasScript::IncreaseRorivTo(int num, float duration, Action callback) {
  _rorivTween.Kill();
  // Unlike the clock, this count starts from 0 each time.
  _rorivTween = Motions::Count(this, 0, num, duration, [this](int value) { ShowRorivCount(value); });
  return _rorivTween.OnComplete(std::move(callback));
}

Task<> UiCanvasScript::UpdateGameRoriv() {
  const ObjectRef text = _goodCountText->Object();
  co_await tween::Scale(text, 1.4f, 0.1f);
  IncreaseRorivTo(ClearedRoriv(), 0.6f);
  tween::Scale(text, 1, 0.1f);
}

// Adds nothing to _starsInFlight itself. The stars must be owed before they land, or LandStars
// leaves them out.
Routine UiCanvasScript::FlyStarsCor(int count, Vec3 startPos) {
  co_await Seconds(0.05f);
  const Vec3 start = Utils::ConvertWorldPosToUIPos(startPos + Vec3(0, 1, 0), _starBtn);
  // From lower on the screen the way is longer.
  const float firstFlight = 0.25f - 0.0005f * start.y;
  const int icons = std::min(count, MAX_MATCH_STARS);
  for (int i = 0; i < icons; ++i) {
    const Vec3 from = start + Motions::Scatter(MATCH_STAR_SCATTER, MATCH_STAR_SCATTER);
    // The stars set out together, and each flies 0.08 seconds longer than the one before, so they
    // land in turn.
    const float flight = firstFlight + 0.08f * static_cast<float>(i);
    // Seven stars fly as five icons worth 1, 1, 1, 1 and 3. The pool may answer after the HUD has
    // gone, so the callback holds a handle and tests it.
    StarPool()->Get([hud = Handle(this), from, flight, worth = WorthOf(i, icons, count)](ObjectRef star) {
      if (hud) hud->FlyMatchStar(star, from, flight, worth);
    });
  }
}

Handle<GameObjPool> UiCanvasScript::StarPool() const {
  return _game->GameCreator->ObjPools.at(OBJ_POOL_TYPE::FLY_STAR).get();
}

void UiCanvasScript::FlyMatchStar(ObjectRef star, Vec3 start, float duration, int worth) {
  // The parent comes first because the start is a position in the star button's space. At scale 0
  // the star is not seen until it pops up.
  star->SetParent(_starBtn);
  star->SetScale(0);
  star->SetLocalPosition(start);
  star->SetActive(true);
  Sequence(this)
      .Append(tween::Scale(star, 1.5f, 0.1f))
      .Append(tween::Scale(star, 1.2f, 0.1f))
      .Append(tween::Scale(star, 1.3f, 0.1f))
      .Append(tween::LocalMove(star, _starIcon->LocalPosition(), duration).SetEase(Ease::InQuad))
      .Join(tween::Scale(star, 1, 0.9f * duration))
      .OnComplete([this, star, worth] {
        ShowStarBtnAnim();
        LandStars(worth);
        // Released last, since the pool may then hand the same star out for another flight.
        StarPool()->Release(star);
      });
}

void UiCanvasScript::FlyTimeStar() {
  const int count = std::max(_game->Data->LeftTime / SECONDS_PER_STAR, 0);
  const int icons = std::min(count, MAX_TIME_STARS);
  // Owed before the first icon has loaded, so StarsWon already includes stars still on their way.
  OweStars(count);
  // With 95 seconds left there are 9 stars in 8 icons, the last worth 2.
  for (int i = 0; i < icons; ++i) FlyOneTimeStar(i, WorthOf(i, icons, count), /*isLast=*/i + 1 == icons);
}

Task<> UiCanvasScript::FlyOneTimeStar(int index, int worth, bool isLast) {
  const ObjectRef star = co_await AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::FLY_TIME_STAR, _starBtn);
  star->SetActive(false);
  star->SetScale(1.2f);
  star->SetLocalPosition(TIME_STAR_START);
  co_await Seconds(0.12 * index);

  star->SetActive(true);
  _game->Data->DescTime(SECONDS_PER_STAR);
  // Eight icons take only 80 of those 95 seconds, so the last one shows 0 instead of the rest.
  ShowTime(isLast ? 0 : _game->Data->LeftTime);
  const Vec3 target = _starIcon->LocalPosition();
  // The halfway point is lowered by 80, which bends the path into an arc.
  co_await tween::LocalMove(star, Lerp(TIME_STAR_START, target, 0.5f) + TIME_STAR_DIP, 0.15f);
  co_await tween::LocalMove(star, target, 0.15f);
  LandStars(worth);
  star->Destroy();
}

int UiCanvasScript::StarsWon() const { return _game->Data->StarNum + _starsInFlight; }

void UiCanvasScript::LandStars(int count) {
  // Pays out no more than is owed: if 5 land with 3 owed, 3 count, and with none owed nothing
  // happens.
  const int owed = std::min(count, _starsInFlight);
  if (owed <= 0) return;
  _starsInFlight -= owed;
  UpdateStarValue(owed);
}
