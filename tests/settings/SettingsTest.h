#pragma once

#include <string>

#include "tests/support/GameTest.h"

/// The game on its home screen, with no pop-up of its own in the way.
class SettingsTest : public GameTest {
 protected:
  void Open(const std::string& screen) {
    if (!Driver().IsStarted()) {
      Do("sync lv 1");
      Boot();
    }
    Do("open " + screen);
  }

  /// Taps, and waits for what follows to settle.
  void Tap(const std::string& target) { Do("tap " + target + "\nwait 0.5"); }

  void Fill(const std::string& field, const std::string& text) {
    Tap(field);
    Do("erase\ntype " + text);
  }

  size_t Logged(const std::string& event) { return Calls("event", event).size(); }

  /// Expects this toast, and waits until it has gone.
  void ExpectToast(const std::string& part) {
    EXPECT_THAT(Text("@Tovu_Toast"), testing::HasSubstr(part));
    Do("gone @Tovu_Toast");
  }

  void TearDown() override { EXPECT_THAT(Problems(), testing::IsEmpty()); }
};
