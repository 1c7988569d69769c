/*
 * Runs the launch: waits for the managers and for consent, records the login, and loads the first
 * scene behind the splash. `Run` sets the order and repeats `TryEnterFirstScene` until it
 * succeeds. The splash persists, so it stays in front while the new scene loads, and
 * `FadeOutLoadingAnimation` destroys it at the end. Meanwhile `OnUpdate` moves the dots on its own
 * timer.
 */
#include "core/scenes/SplashScene.h"

#include "ads/AdManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/analytics/UAEventReporter.h"
#include "backend/cloud/PushManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/ProjectConstants.h"
#include "core/ScreenHelpers.h"
#include "core/device/DeviceFitManager.h"
#include "core/device/DeviceUtils.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "core/updates/UpdateManager.h"
#include "platform/Application.h"

using namespace engine;

ENGINE_COMPONENT(SplashScene);

namespace {

constexpr float FIRST_WAIT_SECONDS = 0.8f;
constexpr float FADE_SECONDS = 0.3f;
constexpr float DOT_SECONDS = 0.5f;
constexpr int MOST_DOTS = 3;

constexpr int NEW_DAY_TIME_RATE = 4;
constexpr int LONG_ABSENCE_SECONDS = 4 * TimeUtils::SECONDS_PER_HOUR;
constexpr int LONG_ABSENCE_DIFF_RATE = -20;

}  // namespace

void SplashScene::OnCreate() {
  _term = Find("TermBtn");
  _privacy = Find("PrivacyBtn");
  _animText = Find<Text>("LoadingText/AnimText");
  _term->Get<Button>()->OnClick.Add(this, &SplashScene::OnClickTermButton);
  _privacy->Get<Button>()->OnClick.Add(this, &SplashScene::OnClickPrivacyButton);
}

void SplashScene::OnStart() {
  Object()->Persist();
  // The device fixes may have been read already.
  const bool isSlow = Managers::DeviceFitMgr->IsDeviceFit(DeviceFitType::LowFPS);
  platform::App().TargetFrameRate = isSlow ? DeviceFitManager::LOW_FRAME_RATE : DeviceFitManager::NORMAL_FRAME_RATE;
  platform::App().KeepScreenOn = true;
  Run();
}

void SplashScene::OnUpdate() {
  _timer += Time::Delta;
  if (_timer < DOT_SECONDS) return;
  _timer = 0;
  // `_animStage` starts at 1, so the text goes ".", "..", "...", then empty, and round again, one
  // step each half second.
  _animText->Content.assign(_animStage, '.');
  _animStage = _animStage == MOST_DOTS ? 0 : _animStage + 1;
}

Routine SplashScene::Run() {
  const double startTime = Time::RealNow;
  co_await Seconds(FIRST_WAIT_SECONDS);
  // The steps below use managers such as `Push`, `Ads` and `UserData`, so they have to come after
  // this wait.
  co_await Until(Managers::IsReady);
  Managers::Push->RequestAndroidNotificationPermission();
  co_await NextFrame();
  co_await WaitForConsent();

  UAEventReporter::Instance().AddAnalyseEvent();
  // Comes before the first scene loads, so the day's count and the rates are already updated when
  // that scene starts.
  Guarded("Login", SetLoginTime);
  UpdateUI();
  // `ShowLoadError` ends only when the player has answered, so a load that keeps failing does not
  // spin here.
  while (true) {
    const bool hasEntered = co_await TryEnterFirstScene();
    if (hasEntered) break;
    co_await ZezozUdozuDivovar::ShowLoadError(Object());
  }

  const double elapsed = Time::RealNow - startTime;
  Log::Info("Loading time: {0}", elapsed);
  // The time counts from `OnStart`, with the first wait and any dialogs included: after 1.4
  // seconds this waits another 0.6, and after 3 seconds it does not wait.
  if (elapsed < MIN_LOAD_DURATION) co_await RealSeconds(MIN_LOAD_DURATION - elapsed);
  FadeOutLoadingAnimation();
}

Task<> SplashScene::WaitForConsent() {
  constexpr float POLL_SECONDS = 0.2f;
  // A false result means that there is no dialog to wait for.
  if (!Managers::Ads->ShowPendingGdprDialog()) co_return;
  while (Managers::Ads->IsCloseGdpr == false) co_await engine::Seconds(POLL_SECONDS);
}

Task<bool> SplashScene::TryEnterFirstScene() {
  const bool isHome = IsShowHome();
  const Task<> load = isHome ? LoadHomeScene() : LoadGameScene();
  try {
    co_await load;
  } catch (const Cancelled&) {
    // Passed on, so that a cancelled load is not taken for a failed one and tried again.
    throw;
  } catch (const std::exception&) {
    // Turns the failure into a result, on which `Run` shows the error and tries again.
    co_return false;
  }
  if (isHome) Guarded("Update notice", [] { Managers::Updates->ShowDialogIfNeed([] {}); });
  co_return true;
}

void SplashScene::SetLoginTime() {
  UserDataManager& player = *Managers::UserData;
  // Read before `SetLastLoginTime` replaces it, since both tests below need the time of the
  // previous launch.
  const int64_t last = player.LastLoginTime();
  const int64_t now = TimeUtils::GetUnixTimestamp();
  if (!TimeUtils::IsLocalToday(last)) {
    player.SetFinishPuzzleCountToday(0);
    player.AddTimeRate(NEW_DAY_TIME_RATE);
  }
  // Independent of the new-day test: a return the next morning after ten hours gets both changes,
  // and a return after five hours on the same day gets only this one. Exactly four hours does not
  // count.
  if (now - last > LONG_ABSENCE_SECONDS) player.AddDiffRate(LONG_ABSENCE_DIFF_RATE);
  player.SetLastLoginTime(static_cast<int>(now));
  Managers::Analytics->SetUserProperty("last_open_time", TimeUtils::FormatUnixTime(now));
  UAEventReporter::Instance().LogActiveDay();
}

bool SplashScene::IsShowHome() { return Managers::UserData->CurrentPuzzleIndex() != 0; }

Task<> SplashScene::LoadHomeScene() { return ZezozUdozuDivovar::EnterFirstScene(SceneType::Home); }

Task<> SplashScene::LoadGameScene() { return ZezozUdozuDivovar::EnterFirstScene(SceneType::Game); }

void SplashScene::UpdateUI() {
  SetLocalizedString(_term->GetInChildren<Text>(), "Common-Term");
  SetLocalizedString(_privacy->GetInChildren<Text>(), "Common-Privacy");
  SetLocalizedString(Find("LoadingText"), "Common-Load");
}

Task<> SplashScene::FadeOutLoadingAnimation() {
  // Awaited, not called back: a scene change kills this tween, and the splash must go all the same.
  co_await tween::Fade(Get<CanvasGroup>(), 0, FADE_SECONDS);
  Object()->Destroy();
}

void SplashScene::OnClickTermButton() { DeviceUtils::OpenUrl(ProjectConstants::TERMS_URL); }

void SplashScene::OnClickPrivacyButton() { DeviceUtils::OpenUrl(ProjectConstants::PRIVACY_URL); }
