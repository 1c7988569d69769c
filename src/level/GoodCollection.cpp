/*
 * Runs the HUD's counter of golden goods. `CheckGoldenCollection` finds the nodes, listens to the
 * controller's `MatchEvent` and starts the entrance. From then on a match with gold passes through
 * `OnMatch` and `OnCollect` to the board, and tokens fly from the shelf to the bar. Two counts run
 * side by side: the board's rises at once, while `_curProgress` and the number shown follow when
 * the first token lands.
 */
#include "level/GoodCollection.h"

#include <algorithm>

#include "Tovu/panels/Panel.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "level/GoodScript.h"
#include "level_screens/hud/UiCanvasScript.h"
#include "level_screens/win/UnlockBasePanel.h"

using namespace engine;

ENGINE_COMPONENT(GoodCollection);

namespace {

/// A token swells on the spot for so long, and then flies for its pace times `FLIGHT_PER_PACE`.
constexpr float SWELL_SECONDS = 0.3f;
constexpr float FLIGHT_PER_PACE = 1.6f;
/// Each token of a set flies this much slower than the one before.
constexpr float PACE_STEP = 0.08f;
constexpr Vec3 LANDING_OFFSET(-30, -3, 0);

}  // namespace

void GoodCollection::CheckGoldenCollection() {
  _gameController = GameController::Current;
  // Without golden goods nothing is looked up or listened to. This also keeps `_curDuration`, the
  // divisor in `ShowProgress`, above zero.
  if (_gameController->Data->GetGoldenCounts() <= 0) return;
  _collectionSliderNode = Find("Collection");
  _collectSlider = _collectionSliderNode->Get<Slider>();
  _sliderText = _collectionSliderNode->Find<Text>("Text");
  _gameController->MatchEvent.Add(this, &GoodCollection::OnMatch);
  InitCollection();
}

void GoodCollection::InitCollection() {
  _curProgress = _gameController->Data->MatchGoldenCount;
  // The golden counts are sets, and the bar counts single goods: 4 sets of 3 make 12.
  _curDuration = _gameController->Data->GetGoldenCounts() * GameData::MATCH_SIZE;
  ShowProgress(static_cast<float>(_curProgress));
  PlayAnim();
  PlaySound(AudioEffects::GoldShow);
}

Task<> GoodCollection::PlayAnim() {
  SetActive(true);
  Get<Animation>()->Play("collectFly");
  co_await Seconds(1.05f);
  Get<Animation>()->Play("goodCollectSpread");
  PlaySound(AudioEffects::GoldCollect);
  co_await Seconds(0.5f);
  AnimFinishEvent();
  // Added at the end of the entrance, so clicks during its 1.55 seconds or so open no tip.
  Get<Button>()->OnClick.Add(this, &GoodCollection::OnClickTip);
}

void GoodCollection::OnMatch(const GoodViews& roriv, Vec3 pos) {
  // Goods whose gold has already been broken off do not count. A count above zero also means that
  // the list is not empty, which `front()` below relies on.
  const auto count = std::ranges::count_if(roriv, [](const GoodView& good) { return good->GoldenState > 0; });
  if (count > 0) OnCollect(static_cast<int>(count), pos, roriv.front()->Type);
}

void GoodCollection::OnCollect(int count, Vec3 pos, int type) {
  GameData& board = *_gameController->Data;
  if (board.CurGoldenCollectCount >= _curDuration) return;
  board.GoldenMatched(type, count);
  // Counted before the flight: this match may be the one that wins the level.
  board.CurGoldenCollectCount = std::min(board.CurGoldenCollectCount + count, _curDuration);
  FlyRorivCor(count, pos);
}

Routine GoodCollection::FlyRorivCor(int count, Vec3 startPos) {
  const Vec3 start = Utils::ConvertWorldPosToUIPos(startPos + Vec3(0, 1, 0), _gameController->UICanvas());
  // The lower the shelf, the longer the way.
  const float pace = 0.55f - start.y * 0.0005f;
  for (int i = 0; i < count; ++i) FlyToken(start, pace + PACE_STEP * static_cast<float>(i));
  // Waits for the first token, the fastest. A start at y = 100 gives a pace of 0.5, so it lands
  // after 0.3 + 0.8 = 1.1 seconds, and the next one 0.128 seconds later.
  co_await Seconds(SWELL_SECONDS + pace * FLIGHT_PER_PACE);

  _curProgress = std::min(_curProgress + count, _curDuration);
  _countUp.Kill();
  // Counts on from the number in view, not from the old goal. If a second set lands while the bar
  // shows 4.5 on its way to 6, it goes from 4.5 to 9 without a jump.
  _countUp = tween::Value(this, _shownProgress, static_cast<float>(_curProgress), 0.6f,
                          [this](float value) { ShowProgress(value); });
}

Task<> GoodCollection::FlyToken(Vec3 start, float pace) {
  const ObjectRef canvas = _gameController->UICanvas();
  const ObjectRef token =
      AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::FLY_SPECIAL_GOOD, canvas).WaitForCompletion();
  // Worked out in the canvas's space, because the token is a child of the canvas and not of the
  // bar.
  const Vec3 target = Utils::ConvertLocPosToLocPos(Object(), canvas) + LANDING_OFFSET;
  token->SetLocalPosition(start);
  // The token is back at its normal size shortly before it lands: at a pace of 0.5 the shrinking
  // takes 0.7 seconds and the flight 0.8. The bar's icon reacts after both.
  co_await Sequence(this)
      .Append(tween::Scale(token, 2.5f, SWELL_SECONDS / 3))
      .Append(tween::Scale(token, 1.8f, SWELL_SECONDS / 3))
      .Append(tween::Scale(token, 2, SWELL_SECONDS / 3))
      .Append(tween::LocalMove(token, target, pace * FLIGHT_PER_PACE).SetEase(Ease::InBack))
      .Join(tween::Scale(token, 1, pace * 1.4f));

  const ObjectRef icon = _collectionSliderNode->Find("Image");
  Sequence(this).Append(tween::Scale(icon, 0.75f, 0.05f)).Append(tween::Scale(icon, 1, 0.05f));
  icon->Find<ParticleSystem>("UIParticle/hit")->Play();
  PlaySound(AudioEffects::GoldGet);
  token->Destroy();
}

void GoodCollection::ShowProgress(float count) {
  _shownProgress = count;
  _collectSlider->SetValue(count / static_cast<float>(_curDuration));
  // The count is a fraction while it runs up, so 4.6 of 12 reads "5/12" while the slider stands at
  // 4.6.
  _sliderText->Content = fmt::format("{}/{}", std::lround(count), _curDuration);
}

Task<> GoodCollection::OnClickTip() {
  if (_gameController->IsGmaOver() || _gameController->IsGameFail() || !_gameController->UIScript()->CanTouch) {
    co_return;
  }
  const ObjectRef panel = co_await GameUtils::ShowPanel(ResourceUtils::UNLOCK_GOLDEN_PANEL, Object()->Parent());
  panel->Get<UnlockBasePanel>()->ShowTip2([panel] { Panel::DestroyPanel(panel); });
}
