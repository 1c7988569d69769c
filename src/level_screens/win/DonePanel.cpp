/*
 * Runs the celebration after a won level, from the payment to the buttons that lead away. OnStart
 * puts what was paid into _pay and holds it back from the counters, then starts the animations
 * side by side without awaiting them. PlayAnim is the spine: it sends off the icons, then plays
 * the streak card if there is one, and last the unlock card, which ends in OnAllProgressFinish or
 * in a panel that replaces this one. The buttons stay locked from OnCreate until ShowContinueBtn,
 * so taps on them cannot cut the sequence short.
 */
#include "level_screens/win/DonePanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/analytics/AnalyticsManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "core/effects/ParticleItem.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "economy/counters/CoinHud.h"
#include "economy/counters/StarHud.h"
#include "economy/rewards/FlyCoin.h"
#include "engine/anim/Animation.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "level/GameController.h"
#include "level_screens/LevelRewards.h"
#include "level_screens/Motions.h"
#include "level_screens/win/StreakIntro.h"
#include "settings/rate/RateUsPanel.h"

using namespace engine;

namespace {

// Caps the icons, not the pay: 20 coins fly as five icons.
constexpr int MAX_ICONS = 5;
constexpr int LANDING_VIBRATION = 15;

// The flights, in the space of "FlyNode".
constexpr Vec3 STAR_START{0, 0, 0};
constexpr Vec3 COIN_START{-39, -108, 0};
constexpr Vec3 FIRST_CONTROL{104, 60, 0};
constexpr Vec3 STAR_CONTROL{209.93f, 506.18f, 0};
constexpr Vec3 COIN_CONTROL{77.7f, 630.66f, 0};

// Icons set off together but land in turn: index 0 flies for 0.6 s and index 4 for 0.92 s.
float FlightSeconds(int index) { return 0.6f + 0.08f * static_cast<float>(index); }

void Land(ObjectRef icon, ObjectRef counterIcon, AudioEffects::Name sound) {
  Motions::Bump(counterIcon);
  GameUtils::PlayClickVibrate(LANDING_VIBRATION);
  PlaySound(sound);
  icon->Destroy();
}

}  // namespace

ENGINE_COMPONENT(DonePanel);

Task<Handle<DonePanel>> DonePanel::Show(ObjectRef parent) {
  return AddressableUtils::Open<DonePanel>(ResourceUtils::DONE_PANEL, parent);
}

int DonePanel::GetLevelFinishCoin() { return LevelRewards::CoinsForLevelJustWon(); }

void DonePanel::OnCreate() {
  _safeArea = Find("SafeArea");
  _homeBtn = _safeArea->Find("BtnHome");
  _tapButton = _safeArea->Find("BtnContinue");
  _hudStar = _safeArea->Find("Hud/StarHud");
  _hudCoin = _safeArea->Find("Hud/CoinHud");
  _coinNode = _safeArea->Find("Coin");
  _unlockProgressNode = _safeArea->Find("ProgressNode/DoneProgress");
  _streakProgressNode = _safeArea->Find("ProgressNode/StreakEvent");

  Get<Button>()->OnClick.Add(this, &DonePanel::OnClickContinueButton);
  _tapButton->Get<Button>()->OnClick.Add(this, &DonePanel::OnClickContinueButton);
  _homeBtn->Get<Button>()->OnClick.Add(this, &DonePanel::EnterHome);
  SetBtnClick(false);
}

void DonePanel::OnStart() {
  // Paid at the win; a panel opened without one pays here. The counters show it as it lands.
  const auto game = GameController::Current;
  const std::optional<LevelRewards::WinPay> paid = game ? game->TakeWinPay() : std::nullopt;
  _pay = paid ? *paid : LevelRewards::PayWin();
  // Held back before PlayAnim starts, since the landings release the counters: Follow for the
  // stars, SetAutoUpdate for the coins.
  if (_pay.Stars > 0) _hudStar->Get<StarHud>()->HoldBack(_pay.Stars);
  if (_pay.Coins > 0) _hudCoin->Get<CoinHud>()->HoldBack(_pay.Coins);

  _coinNode->Find<Text>("CoinCount")->Content = fmt::format("x{}", GetLevelFinishCoin());
  InitBigStar();
  // The cards are set up before PlayAnim starts, because it goes by the _streak and unlock fields
  // filled in here.
  InitProgress();
  InitHomeEventStreak();
  PlayWorldAnim();
  PlayAnim();
}

Task<> DonePanel::InitBigStar() {
  const auto star = _safeArea->Find<Animation>("BigStar");
  co_await Seconds(0.2f);
  co_await star->Play("BigStarShow");
  star->Play("BigStarIdle");
}

Task<> DonePanel::PlayWorldAnim() {
  const auto title = _safeArea->Find<CanvasGroup>("CongratsWord/Text");
  // Invisible for the wait and for the first 0.2 s of the spelling, then faded in.
  title->Alpha = 0;
  co_await Seconds(0.2f);
  Motions::SpellOut(title->Object());
  co_await Seconds(0.2f);
  tween::Fade(title, 1, 0.2f);
}

// The tiles pulse at 0.7 s, the icons set off at 1.1 s and the cards begin at 2.1 s. The flights
// are not awaited, so the last coins may still be in the air when a card starts to move.
Task<> DonePanel::PlayAnim() {
  co_await Seconds(0.7f);
  const ObjectRef starNode = _safeArea->Find("Star");
  starNode->Find<Text>("Text")->Content = fmt::format("x{}", _pay.Stars);
  for (const ObjectRef& tile : {_coinNode, starNode}) tween::Scale(tile, 1.3f, 0.1f).SetLoops(2, LoopType::Yoyo);
  co_await Seconds(0.4f);
  CollectStarAndCoin();
  co_await Seconds(1);
  if (_streak) co_await PlayStreakProgress();
  co_await PlayUnlockProgress();
}

void DonePanel::CollectStarAndCoin() {
  if (_pay.Coins == 0 || _pay.Stars == 0) return;
  PlaySound(AudioEffects::StarShow);
  for (int i = 0; i < std::min(_pay.Stars, MAX_ICONS); ++i) PlayFlyStar(i);
  for (int i = 0; i < std::min(_pay.Coins, MAX_ICONS); ++i) PlayFlyCoin(i);
  CoinNodeFadeOut();
}

Task<> DonePanel::PlayFlyStar(int index) {
  const ObjectRef space = _safeArea->Find("FlyNode/starNode");
  const ObjectRef star = co_await AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::FLY_STAR, space);
  star->Rotation.z = Motions::Jitter(20);
  star->SetScale(0);
  star->SetLocalPosition(STAR_START + Motions::Scatter(110, 70));

  // The icon and the arc's control points are in this node's space, so the counter's position must
  // be converted to it.
  const Vec3 counter = space->ToLocal(_hudStar->Get<StarHud>()->GetIconPos());
  const float flight = FlightSeconds(index);
  // Pops up and settles for 0.35 s, then flies, so star 0 lands 0.95 s after it loads. Each Join
  // runs beside the arc, over the same time.
  co_await Sequence(star)
      .Append(tween::Scale(star, 2.5f, 0.1f))
      .Append(tween::Scale(star, 2, 0.1f))
      .AppendInterval(0.15f)
      .Append(Motions::Arc(star, FIRST_CONTROL, STAR_CONTROL, counter, flight).SetEase(Ease::InCubic))
      .Join(tween::Scale(star, 1.2f, flight))
      .Join(tween::Rotate(star, Vec3(0, 0, 145), flight));

  // Star 0 has the shortest flight, so the count normally starts with the first landing.
  if (index == 0) _hudStar->Get<StarHud>()->Follow();
  _hudStar->Find<ParticleItem>("Icon/GetItemFx")->Play();
  Land(star, _hudStar->Find("Icon"), AudioEffects::Star);
}

Task<> DonePanel::PlayFlyCoin(int index) {
  const ObjectRef space = _safeArea->Find("FlyNode/coinNode");
  const ObjectRef coin = co_await AddressableUtils::AsyncLoadAsSceneObject(FlyCoin::PATH, space);
  const auto group = coin->GetOrAdd<CanvasGroup>();
  group->Alpha = 0;
  coin->SetScale(0);
  coin->SetLocalPosition(COIN_START + Motions::Scatter(80, 50));

  const auto hud = _hudCoin->Get<CoinHud>();
  const Vec3 counter = space->ToLocal(hud->GetIconPos());
  const float flight = FlightSeconds(index);
  co_await Sequence(coin)
      .Append(tween::Scale(coin, 1.1f, 0.15f))
      .Join(tween::Fade(group, 1, 0.15f))
      .Append(tween::Scale(coin, 1, 0.1f))
      .AppendInterval(0.3f)
      .Append(Motions::Arc(coin, FIRST_CONTROL, COIN_CONTROL, counter, flight).SetEase(Ease::InCubic))
      .Join(tween::Scale(coin, 0.6f, flight));

  if (index == 0) hud->SetAutoUpdate(true);
  hud->PlaySparks();
  Land(coin, _hudCoin->Find("Bg/Icon"), AudioEffects::GoldGet);
}

Task<> DonePanel::CoinNodeFadeOut() {
  // The tile stays readable while the coins leave it, and is switched off only once it has faded.
  co_await Seconds(0.5f);
  co_await tween::Fade(_coinNode->Get<CanvasGroup>(), 0, 0.2f);
  _coinNode->SetActive(false);
}

void DonePanel::OnAllProgressFinish() {
  // If the streak panel opens, the buttons here stay locked, since the player goes on from there.
  if (!StreakIntro::TryShow()) ShowContinueBtn();
}

void DonePanel::ShowContinueBtn() {
  if (GameUtils::ShouldShowRateUs()) RateUsPanel::Show(Object()->Parent());
  SetBtnClick(true);
  for (const ObjectRef& button : {_tapButton, _homeBtn}) tween::Fade(button->Get<CanvasGroup>(), 1, 0.15f);
}

void DonePanel::SetBtnClick(bool isCanClick) {
  for (const ObjectRef& button : {Object(), _homeBtn, _tapButton}) button->Get<Button>()->Interactable = isCanClick;
}

void DonePanel::OnClickContinueButton() {
  // Locked first, so a second tap here or on the home button cannot leave twice.
  SetBtnClick(false);
  if (!GameController::Current) return;
  PlaySound(AudioEffects::Click);
  GameController::Current->PlayNext();
}

void DonePanel::EnterHome() {
  Managers::Analytics->LogEvent("Game_done_back_home");
  SetBtnClick(false);
  ZezozUdozuDivovar::EnterHomeScene();
}
