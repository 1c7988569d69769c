#pragma once

#include <fmt/format.h>

#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "core/Managers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "drive/GameState.h"
#include "engine/ui/Canvas.h"
#include "level/GameController.h"
#include "tests/support/GameTest.h"

/// A player in a level, whose ads play at once.
class LevelScreensTest : public GameTest {
 protected:
  void EnterLevel(int number) {
    Do(fmt::format("sync lv {}\nstandin ads fill\nstart", number - 1));
    Until(drive::IsSceneUp);
    if (!Game()) ZezozUdozuDivovar::EnterGameScene();
    Until([] { return Game() && drive::IsReady(); });
  }

  /// Waits for the present level to be replaced by a new one.
  void UntilNextLevel() {
    const auto old = Game();
    Until([&] { return !old && Game() && drive::IsReady(); });
  }

  static engine::Handle<GameController> Game() { return GameController::Current; }
  static GameData& Board() { return *Game()->Data; }
  static int Amount(const char* key) { return Managers::Inventory->GetAmount(key); }
  int Events(std::string_view name) { return std::ranges::count(Calls("event", name), name, NameOf); }

  /// Waits until a panel has arrived and shows all its buttons.
  void Await(const std::string& panel) { Do("until @" + panel + "\nwait 1.6"); }

  /// Taps on and on, as an impatient player does, for as long as a panel takes to leave.
  void Hammer(const std::string& target) {
    const engine::Vec2 point = engine::Canvas::ScreenRect(*drive::RequireTarget(target)).Center();
    const engine::ObjectRef button = drive::RequireTarget(target);
    Do("tap " + target);
    for (int i = 0; i < 4 && button; ++i) Driver().Tap(point);
  }

  void RunOutOfTime() {
    Do("autoplay 1");
    Board().LeftTime = 1;
    Await("FailPanel");
  }

  void TearDown() override { EXPECT_THAT(Problems(), testing::IsEmpty()); }

 private:
  static std::string NameOf(const Json& call) { return call.at("name"); }
};
