/*
 * Plays one visit to the lucky wheel from its entrance to the reward pop-up. Run is the spine: it
 * brings the wheel in, shows the buttons, waits until a click handler has set the choice, then
 * turns the wheel and presents the reward. The handlers never start the turn themselves; they only
 * record a choice that Run is polling for. The result is drawn before the wheel moves, and the
 * animation is aimed at it. However Run ends, its guard closes the panel, so callers must not use
 * the panel after its answer.
 */
#include "home/events/spin/SpinPanel.h"

#include "Tovu/motion/BreathAnim.h"
#include "Tovu/panels/PopupTweens.h"
#include "ads/AdManager.h"
#include "ads/AdUnit.h"
#include "backend/data/UserDataManager.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "economy/RewardEarnWay.h"
#include "economy/rewards/RewardPanel.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/ScopeGuard.h"
#include "engine/scene/Fields.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "home/HomePage.h"
#include "home/ScaleSteps.h"
#include "home/events/spin/HomeEventSpin.h"
#include "level_screens/RewardCell.h"
#include "platform/RandomSource.h"

using namespace engine;
using namespace Tovu::PopupTweens;

ENGINE_COMPONENT(SpinPanel);

namespace {

constexpr const char* IDLE_ANIM = "luckySpin_idle";
constexpr const char* ACTIVE_ANIM = "luckySpin_active";

constexpr float SPIN_SECONDS = 3;
constexpr int FULL_TURNS = 5;
constexpr float HURRIED_SPEED = 2;
constexpr float AUDIO_FADE_SECONDS = 0.5f;
constexpr float BUTTON_RISE = 150;

void ShowFading(ObjectRef node, float seconds) {
  node->SetActive(true);
  FadeIn(node, seconds);
}

void Press(Handle<Button> button) {
  // Blocks a second tap while the spin or the ad is under way.
  button->Interactable = false;
  button->Get<BreathAnim>()->Stop();
}

}  // namespace

// Odd sectors, 1, 3, 5 and 7, give coins; 0 and 4 give a hint, 2 and 6 more time. The labels set
// in InitUI have to agree with this split of four, two and two.
RewardItem SpinPanel::CalculateReward(int randomIndex) {
  if (randomIndex % 2 == 1) return {RewardType::Coin, COIN_REWARD_VALUE};
  if (randomIndex % 4 == 0) return {RewardType::ToolHint, HINT_REWARD_VALUE};
  return {RewardType::ToolMoreTime, MORETIME_REWARD_VALUE};
}

void SpinPanel::Bind(Fields& fields) { fields("Curve", curve); }

void SpinPanel::OnCreate() {
  _spinNode = Find("SafeArea/Bg/Spin");
  _spinMove = _spinNode->Find("SpinMove");
  _spinBtn = Find<Button>("SafeArea/Bg/BtnNode/Btn_spin");
  _spinAdBtn = Find<Button>("SafeArea/Bg/BtnNode/Btn_spin_ad");
  _closeBtn = Find<Button>("SafeArea/Bg/Btn_close");
  // All start hidden; ShowButtons later reveals the close button and just one of the two spin
  // buttons.
  for (const Handle<Button>& button : {_spinBtn, _spinAdBtn, _closeBtn}) button->SetActive(false);

  _spinBtn->OnClick.Add(this, &SpinPanel::OnClickSpin);
  _spinAdBtn->OnClick.Add(this, &SpinPanel::OnClickAdSpin);
  _closeBtn->OnClick.Add(this, &SpinPanel::OnClickClose);
  Get<Button>()->OnClick.Add(this, &SpinPanel::OnClickBgBtn);
  InitUI();
}

void SpinPanel::InitUI() {
  const auto label = [this](int item) { return _spinMove->Find<Text>(fmt::format("RewardNode/item_{}/Num", item)); };
  for (const int item : {1, 2}) label(item)->Content = fmt::format("X{}", HINT_REWARD_VALUE);
  for (const int item : {3, 4}) label(item)->Content = fmt::format("X{}", MORETIME_REWARD_VALUE);
  for (const int item : {5, 6, 7, 8}) label(item)->Content = fmt::format("+{}", COIN_REWARD_VALUE);
}

void SpinPanel::ResetDefaultShow(bool isShow) {
  // LeapFrom brings back each of these nodes in its own time, so a node added here must be shown
  // again there as well.
  for (const ObjectRef& node : {Find("SafeArea/Bg/TopNode"), Find("Mask"), _spinNode->Find("BgNode"), _spinMove}) {
    node->SetActive(isShow);
  }
}

Task<bool> SpinPanel::Show(ObjectRef icon) {
  ResetDefaultShow(false);
  PlaySound(AudioEffects::LuckSpinShow);
  return Run(icon);
}

Task<bool> SpinPanel::ShowByClick() {
  ResetDefaultShow(true);
  PlaySound(AudioEffects::LuckSpinTapShow);
  FadeIn(Object(), 0.15f);
  return Run(nullptr);
}

Task<bool> SpinPanel::Run(ObjectRef leapFrom) {
  // Covers every way out, an exception included, so the panel is destroyed and the play button's
  // breathing resumes.
  const ScopeGuard close([this] { CloseUI(); });
  HomePage::Current()->PausePlayBtnBreath();
  if (leapFrom) co_await LeapFrom(leapFrom);
  // Not awaited, so a tap on the offered button counts even before the close button has appeared.
  ShowButtons(static_cast<bool>(leapFrom));

  co_await Until([this] { return _choice != Choice::Open; });
  if (_choice == Choice::Close) co_return false;
  const int sector = co_await StartRotate();
  co_await GetReward(CalculateReward(sector));
  co_return true;
}

Task<> SpinPanel::LeapFrom(ObjectRef icon) {
  const auto skeleton = co_await AddressableUtils::Open<Skeleton>(ResourceUtils::SPIN_SKELETON, _spinNode);
  const ObjectRef leaper = skeleton->Object();
  leaper->SetSiblingIndex(1);
  leaper->SetPosition(icon->Position());
  co_await Seconds(0.1f);
  tween::Scale(leaper, 1, 0.33f).SetEase(Ease::InCubic);
  // The leaper was placed at the icon's world position; a jump to local zero brings it to the
  // centre of the spin node.
  GameUtils::LocalJumpByParabola(leaper, Vec3(0), 0.33f, 133, 0.132f);
  co_await Seconds(0.1f);
  ShowFading(Find("Mask"), 0.23f);
  co_await Seconds(0.2f);
  skeleton->Play("luckyspin_change", false);
  co_await Seconds(0.47f);

  const ObjectRef title = Find("SafeArea/Bg/TopNode");
  title->SetScale(0);
  title->SetActive(true);
  ScaleThrough(title, {{1.2f, 0.2f, Ease::OutQuad}, {1, 0.2f, Ease::OutQuad}});
  co_await Seconds(0.4f);
  _spinNode->Find("BgNode")->SetActive(true);
  ShowFading(_spinMove, 0.15f);
  leaper->Destroy();
}

Task<> SpinPanel::ShowButtons(bool slideIn) {
  const ObjectRef buttons = _spinBtn->Object()->Parent();
  co_await Seconds(0.2f);
  // The same test by which HomeEventSpin decides whether the spin costs wins, so button and
  // payment agree.
  const Handle<Button> offered = HomeEventSpin::IsFreeSpinDue() ? _spinBtn : _spinAdBtn;
  offered->SetActive(true);
  if (slideIn) {
    const float restY = buttons->LocalPosition().y;
    SetLocalY(buttons, restY - BUTTON_RISE);
    tween::LocalMoveY(buttons, restY, 0.2f);
  }
  FadeIn(buttons, 0.2f);
  co_await Seconds(0.2f);
  // A press during the fade has already stopped the breathing, which must not start again.
  if (offered->Interactable) offered->Get<BreathAnim>()->Play(0, 3);
  co_await Seconds(0.6f);
  // Comes a full second after the start, and not at all if the player has chosen by then.
  if (_choice == Choice::Open) ShowFading(_closeBtn->Object(), 0.5f);
}

void SpinPanel::Choose(Choice choice) {
  if (_choice != Choice::Open) return;
  _choice = choice;
  _closeBtn->Interactable = false;
}

void SpinPanel::OnClickSpin() {
  Press(_spinBtn);
  Choose(Choice::Spin);
}

void SpinPanel::OnClickAdSpin() {
  Press(_spinAdBtn);
  Managers::Ads->ShowRewardVideo(AdUnit::HomeSpin, this, [this](bool isWatched) {
    if (isWatched) {
      Choose(Choice::Spin);
    } else {
      // Without a watched ad no choice is made, so the wheel stays open and the ad can be tried
      // again.
      _spinAdBtn->Interactable = true;
    }
  });
}

Task<int> SpinPanel::StartRotate() {
  const int sector = platform::Random().Range(0, SECTORS);
  // Five full turns plus the sector's share of a sixth: sector 3 gives -360 * 5.375 = -1935
  // degrees.
  const float endAngle = -360 * (FULL_TURNS + static_cast<float>(sector) / SECTORS);
  const ObjectRef face = _spinNode->Find("BgNode/bg1");
  _spinNode->Get<Animation>()->Play(ACTIVE_ANIM);
  if (Managers::UserData->IsSoundOn()) Get<AudioSource>()->Play();

  // Undoes a tap on the background made before the wheel began to turn.
  _turnSpeed = 1;
  for (float turned = 0; turned < 1;) {
    co_await NextFrame();
    // Progress from 0 to 1, taking 3 s at normal speed and 1.5 s when hurried throughout. The cap
    // makes the last frame use exactly curve(1), which has to be 1 for the wheel to rest on the
    // drawn sector.
    turned = std::min(1.0f, turned + Time::Delta * _turnSpeed / SPIN_SECONDS);
    face->Rotation.z = _spinMove->Rotation.z = endAngle * curve(turned);
  }
  _spinNode->Get<Animation>()->Play(IDLE_ANIM);
  co_return sector;
}

void SpinPanel::OnClickBgBtn() {
  _turnSpeed = HURRIED_SPEED;
  AudioFadeOut();
}

Routine SpinPanel::AudioFadeOut() {
  const auto audio = Get<AudioSource>();
  const float startVolume = audio->Volume;
  while (audio->Volume > 0) {
    // Falls evenly from whatever the volume was, so the fade lasts about half a second from any
    // level.
    audio->Volume = std::max(0.0f, audio->Volume - startVolume * Time::Delta / AUDIO_FADE_SECONDS);
    co_await NextFrame();
  }
  audio->Stop();
}

Task<> SpinPanel::GetReward(RewardItem item) {
  // Made beside the wheel rather than inside it, so the cell stays visible while the wheel fades
  // out and is switched off.
  const auto cell = co_await RewardCell::CreateCell(Object()->Parent(), item);
  const ObjectRef node = cell->Object();
  node->SetLocalPosition(Vec3(0));
  node->SetScale(0);
  // Only hidden here, since Run is still going; CloseUI destroys it afterwards.
  FadeTo(Object(), 0, 0.2f).OnComplete([this] { SetActive(false); });

  // The spin is paid for in the frame in which the pop-up grants its reward.
  const std::vector<RewardItem> rewards{item};
  OnSpinOver();
  const auto panel = co_await RewardPanel::Show(rewards, RewardEarnWay::HomeSpin);
  panel->AddRewardCell(cell);

  const float scale = panel->GetRewardScale(1);
  // For a panel scale of 1 the cell swells to 1.4, dips to 0.8, rises to 1.2 and settles at 1, in
  // 0.49 s. The delay of 0.6 s equals the two waits below, so the pop begins as PlayGetReward is
  // called.
  ScaleThrough(node, {{scale + 0.4f, 0.1f},
                      {scale - 0.2f, 0.16f, Ease::InOutQuad},
                      {scale + 0.2f, 0.13f},
                      {scale, 0.1f, Ease::InOutQuad}})
      .SetDelay(0.6f)
      .OnStart([cell] { cell->PlayEffects(); });
  co_await Seconds(0.4f);
  PlaySound(AudioEffects::Rewards);
  co_await Seconds(0.2f);
  panel->PlayGetReward(0.3f);
  // Holds back Run's answer until the reward pop-up has gone, so the next wheel cannot open over
  // it.
  co_await Until([&panel] { return !panel; });
}

void SpinPanel::CloseUI() {
  if (const auto page = HomePage::Current()) page->ContinuesPlayBtnBreath();
  Object()->Destroy();
}
