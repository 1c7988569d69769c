#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Lives.h"
#include "drive/Target.h"
#include "engine/scene/SceneObject.h"

/// The real game under the driver. Commands and direct calls into the game can be mixed freely:
///
///     TEST_F(GameTest, TheShopOpens) {
///       Do("sync lv 12");
///       Boot();
///       Do("tap ShopBtn");
///       EXPECT_EQ(Text("Coins"), std::to_string(Managers::Inventory->Get("coin")));
///     }
///
/// The platform comes up with the first command. A test that needs it but not the game calls Driver() first.
class GameTest : public testing::Test {
 protected:
  using Json = platform::Json;

  /// Change them before the first command.
  drive::Options& Options() { return _lives.Next; }
  drive::Driver& Driver();

  /// Runs one command, or one a line, and gives the last answer. A command that fails ends the test.
  Json Do(std::string_view commands);
  /// For a command that may fail: the answer has "ok" and "error".
  Json Try(std::string_view command) { return Driver().Answer(command); }

  /// `start` and `ready`.
  void Boot() { Do("start\nready"); }
  void Wait(double seconds) { Driver().Wait(seconds); }
  /// Runs frames until the condition holds. If it does not in time, the test ends.
  void Until(const std::function<bool()>& condition, double seconds = drive::Driver::DEFAULT_PATIENCE_SECONDS);

  bool IsActive(std::string_view target) { return static_cast<bool>(drive::FindTarget(target)); }
  std::string Text(const std::string& target) { return Do("text " + target).at("text"); }
  /// The topmost active component of that class. If there is none, the test ends.
  template <class T>
  engine::Handle<T> Topmost() {
    return drive::RequireTarget("@" + engine::ClassName(typeid(T)))->template Get<T>();
  }
  /// The calls of that kind so far whose name contains `name`.
  std::vector<Json> Calls(std::string_view kind, std::string_view name = {});
  void ForgetCalls();
  std::vector<std::string> Problems() { return Do("problems").at("problems"); }

  /// Plays `earlier` as a whole run of the game that then quits, so that the test goes on as a restart. Call it before
  /// any command. It runs in a process of its own: expectations count, but changes to variables are lost.
  void EarlierRun(const std::function<void()>& earlier);

 private:
  drive::Lives _lives;
  std::unique_ptr<drive::Driver> _ownDriver;
  drive::Driver* _driver = nullptr;
  std::vector<Json> _calls;
};
