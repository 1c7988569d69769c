/*
 * Tests changes between the home and game scenes, including shared, queued and failing ones. A
 * change covers the screen, loads the scene and uncovers it again, and OnChangeScene is set while
 * it runs. The tests start changes without waiting, step in at a chosen moment and finish with
 * ExpectUncovered.
 */
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/audio/AudioEffects.h"
#include "core/scenes/LoadScenePanel.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/core/CoreTest.h"

namespace {

using Switcher = ZezozUdozuDivovar;

class SceneSwitchTest : public CoreTest {
 protected:
  // The cover plays this sound when it appears, so the recorded calls count the covers.
  size_t CoversShown() { return Calls("sound", AudioEffects::ReplayColse).size(); }

  void ExpectUncovered(const std::string& scene) {
    Until([] { return !Switcher::OnChangeScene; });
    // Gives the cover time to leave after the flag has cleared.
    Wait(0.4);
    EXPECT_THAT(engine::Scene::FindAll<LoadScenePanel>(), testing::IsEmpty());
    EXPECT_EQ(SceneName(), scene);
  }
};

TEST_F(SceneSwitchTest, RequestsForTheSameSceneShareOneChange) {
  BootToHome();
  const engine::Task<> first = Switcher::EnterGameScene();
  Wait(0.8);
  EXPECT_EQ(SceneName(), "HomeScene");
  // Both this reload and the next request join the change to the game scene that is already
  // running, so one cover is counted.
  Switcher::ReloadScene();
  Finish(Switcher::EnterGameScene());
  EXPECT_FALSE(first.IsRunning());
  ExpectUncovered("GameScene");
  EXPECT_EQ(CoversShown(), 1);
}

TEST_F(SceneSwitchTest, AnyOtherRequestWaitsItsTurn) {
  BootToHome();
  Switcher::EnterGameScene();
  const engine::Task<> second = Switcher::EnterHomeScene();
  // The waiting request has not touched the scene type yet; it still names the game scene.
  EXPECT_EQ(Switcher::CurSceneType, SceneType::Game);
  Until([] { return engine::Scene::Current()->Name == "GameScene"; });
  Finish(second);
  ExpectUncovered("HomeScene");
  EXPECT_EQ(CoversShown(), 2);
}

TEST_F(SceneSwitchTest, ASplashThatIsStillFadingGoesWithTheChange) {
  Do("sync lv 1\nstart\nuntil @SplashScene");
  // Before the splash starts to fade a reload ends at once and changes nothing. Once its alpha is
  // below 1, a reload goes ahead and takes the splash along.
  EXPECT_FALSE(Switcher::ReloadScene().IsRunning());
  EXPECT_FALSE(Switcher::OnChangeScene);
  const auto splash = drive::FindTarget("@SplashScene")->Get<engine::CanvasGroup>();
  Until([&] { return splash->Alpha < 1; });
  Switcher::ReloadScene();
  ExpectUncovered("HomeScene");
  EXPECT_FALSE(splash);
}

TEST_F(SceneSwitchTest, ASceneThatFailsToLoadOpensTheCoverOnTheOldOne) {
  BootToHome();
  const engine::Task<> change = Switcher::EnterGameScene();
  // The request has been made but the scene is not loaded yet, so moving the root makes that load
  // fail. The scene type must then return to Home.
  engine::Assets::SetRoot(engine::Assets::Root() + "/lost");
  EXPECT_THROW(Finish(change), std::runtime_error);
  EXPECT_EQ(Switcher::CurSceneType, SceneType::Home);
  ExpectUncovered("HomeScene");
  EXPECT_THAT(Problems(), testing::Contains(testing::HasSubstr("Scene/GameScene")));
}

/// A scene with a canvas and nothing that would ever report it ready.
constexpr const char* HOLLOW_SCENE = R"({"name": "Hollow", "children": [
    {"name": "UICanvas", "components": [{"type": "Canvas"}, {"type": "Raycaster"}]}]})";

TEST_F(SceneSwitchTest, ASceneThatNeverBecomesReadyIsUncoveredAndLeadsHome) {
  BootToHome();
  engine::Templates::Define("Scene/GameScene", HOLLOW_SCENE);
  EXPECT_THROW(Finish(Switcher::EnterGameScene()), std::runtime_error);
  // The cover opens on the error dialog, and its button starts a new change, which brings the
  // cover back.
  Do("gone @LoadScenePanel\nwait 0.5\ntap @ErrorDialogContent/Button\nuntil @LoadScenePanel");
  ExpectUncovered("HomeScene");
  EXPECT_THAT(Problems(), testing::Contains(testing::HasSubstr("never became ready")));
}

TEST_F(SceneSwitchTest, TheSplashReportsAFirstSceneThatFailsAndTriesAgain) {
  Driver();
  engine::Templates::Define("Scene/GameScene", HOLLOW_SCENE);
  Do("start\nuntil @ErrorDialogContent\nwait 0.5");
  EXPECT_TRUE(IsActive("@SplashScene"));
  // With the first level done, the second try leads home and no longer to the hollow game scene.
  Managers::UserData->SetCurrentPuzzleIndex(1);
  Do("tap @ErrorDialogContent/Button\ngone @SplashScene");
  EXPECT_EQ(SceneName(), "HomeScene");
}

TEST_F(SceneSwitchTest, TheFrameworkSwitcherReportsAFailure) {
  BootToHome();
  std::optional<bool> result;
  // The failure arrives through the callback and the task ends without throwing. The optional
  // tells false apart from no call at all.
  Finish(SceneHelper::Instance()->LoadSceneWithAnim("Scene/Nowhere", [&](bool succeeded) { result = succeeded; }));
  EXPECT_EQ(result, false);
  ExpectUncovered("HomeScene");
}

}  // namespace
