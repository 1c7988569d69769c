/*
 * Follows the game from launch to its first playable scene. The tests queue the player's saved
 * level, the server's delays, the clock or the device through text commands, boot, and then read
 * back the scene, the texts or the managers. Order matters: whatever startup reads has to be in
 * place before the boot command runs. The first test bypasses the game and drives a bare hub with
 * two tiny managers.
 */
#include "backend/data/UserDataManager.h"
#include "core/ManagerHub.h"
#include "core/Managers.h"
#include "core/ProjectConstants.h"
#include "core/localization/LocalizationManager.h"
#include "core/scenes/SplashScene.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/UiUtils.h"
#include "engine/text/Strings.h"
#include "platform/Application.h"
#include "platform/WallClock.h"
#include "tests/core/CoreTest.h"

namespace {

using StartupTest = CoreTest;

struct Prompt : IGameManager {
  void Startup() override { _status = ManagerStatus::Started; }
};
// Throws before it can set a status, so the hub never sees this manager as started.
struct Throwing : IGameManager {
  void Startup() override { throw std::runtime_error("broken"); }
};

TEST_F(StartupTest, ABrokenManagerDelaysReadinessOnlyToTheFallback) {
  Driver();
  const auto hub = engine::SceneObject::Create("Hub")->Add<ManagerHub>();
  hub->Add<Throwing>();
  // Added after the throwing manager, so its being started shows that the hub goes on past the
  // exception.
  const Prompt* next = hub->Add<Prompt>();
  hub->Start();
  EXPECT_TRUE(next->IsStarted());
  EXPECT_THAT(Problems(), testing::ElementsAre(testing::HasSubstr("broken")));
  // Readiness may come neither at 4.9 seconds nor later than 5.05, which pins the fallback to
  // about five seconds.
  Wait(4.9);
  EXPECT_FALSE(hub->IsReady());
  Wait(0.15);
  EXPECT_TRUE(hub->IsReady());
}

TEST_F(StartupTest, ANewPlayerSeesTheSplashForTwoSecondsAndThenTheLevel) {
  Do("start\nwait 0.6");
  EXPECT_EQ(Text("AnimText"), ".");
  EXPECT_TRUE(platform::App().KeepScreenOn);
  // With the 0.6 seconds above this makes 1.8, just short of the two seconds the splash stays up.
  Do("tap PrivacyBtn\nwait 1.2");
  EXPECT_EQ(Calls("url", ProjectConstants::PRIVACY_URL).size(), 1);
  EXPECT_TRUE(IsActive("@SplashScene"));
  Do("ready");
  EXPECT_EQ(SceneName(), "GameScene");
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(StartupTest, AServerThatNeverAnswersDoesNotHoldTheGame) {
  Do("sync lv 1\ndelay user/register 60\nstart\nwait 4.9");
  EXPECT_EQ(SceneName(), "SplashScene");
  // The reply is 60 seconds away, so leaving the splash within 1.5 more seconds cannot be due to
  // it.
  Do("gone @SplashScene 1.5");
  EXPECT_EQ(SceneName(), "HomeScene");
}

TEST_F(StartupTest, ANewDayAndALongAbsenceEaseTheLevels) {
  Do("sync lv 70");
  platform::Clock().Freeze(TimeUtils::DateTimeToUnixTime({2026, 3, 2, 15}));
  Boot();
  UserDataManager& player = *Managers::UserData;
  player.SetPuzzleDiffRate(50);
  player.SetPuzzleTimeRate(10);
  // Each call counts from the login that the previous call recorded, so the three absences below
  // follow one another instead of sharing a start.
  const auto returnAfter = [&](int seconds) {
    platform::Clock().Freeze(player.LastLoginTime() + seconds);
    SplashScene::SetLoginTime();
    return std::pair(player.PuzzleDiffRate(), player.PuzzleTimeRate());
  };
  // From a login at 15:00 the returns fall at 19:00:00, 23:00:01 and 00:00:01. Exactly four hours
  // change nothing, one second more lowers the difficulty rate from 50 to 30, and the new date
  // alone raises the time rate from 10 to 14.
  EXPECT_EQ(returnAfter(14400), std::pair(50, 10));
  EXPECT_EQ(returnAfter(14401), std::pair(30, 10));
  EXPECT_EQ(returnAfter(3600), std::pair(30, 14));
}

TEST_F(StartupTest, AChosenLanguageReloadsTheSceneAndOutlastsTheLaunch) {
  Options().Language = "pt-BR";
  EarlierRun([&] {
    BootToHome();
    EXPECT_EQ(Managers::Localization->CurrentLanguage(), Language::Portuguese);
    Managers::Localization->SetCurrentLanguage(Language::Latvian);
    EXPECT_FALSE(ZezozUdozuDivovar::OnChangeScene);
    Managers::Localization->SetCurrentLanguage(Language::Persian);
    EXPECT_TRUE(ZezozUdozuDivovar::OnChangeScene);
  });
  engine::Strings::Define("fa", "Language", "Common-Load", "بارگیری");
  // Nothing in this run picks Persian, so the right-to-left layout can only come from the choice
  // stored in the earlier run.
  Do("start\nwait 1");
  EXPECT_TRUE(UiUtils::IsUiRtl());
  EXPECT_EQ(Text("LoadingText"), "بارگیری");
}

TEST_F(StartupTest, AListedDeviceRunsAtALowerFrameRate) {
  Do(R"(remote device_fit_data "{\"DIS\":[{\"DM\":\"Pocket\",\"DFC\":\"2\"}]}")");
  // The listed model is "Pocket" and the device calls itself "pocket 7", so the match has to
  // ignore case and accept a longer name.
  Do("standin device name pocket 7");
  BootToHome();
  EXPECT_EQ(platform::App().TargetFrameRate, 30);
}

}  // namespace
