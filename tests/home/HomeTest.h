#pragma once

#include <filesystem>

#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "engine/assets/Assets.h"
#include "platform/desktop/TemporaryFolder.h"
#include "tests/support/GameTest.h"

/// The game on its home page.
class HomeTest : public GameTest {
 protected:
  static constexpr int HOUR = 3600;
  static constexpr int DAY = 24 * HOUR;

  static UserDataManager& User() { return *Managers::UserData; }
  static int Stock(const char* item) { return Managers::Inventory->GetAmount(item); }

  /// Starts the game with that level to play next.
  void BootAt(int level) {
    Do("sync lv " + std::to_string(level - 1));
    Boot();
  }
  /// Enters the home scene anew.
  void Revisit() {
    ZezozUdozuDivovar::EnterHomeScene();
    Wait(0.1);
    Do("ready");
  }
  void UntilPageTakesTaps() { Do("gone ClickMask"); }
  /// Waits for a reward pop-up, collects, and waits for it to go.
  void Collect() { Do("until @RewardPanel\nwait 3\ntap NextBtn\ngone @RewardPanel"); }
  /// Waits for a panel and closes it.
  void Close(const std::string& panel) { Do("until " + panel + "\nwait 0.5\ntap CloseBtn\ngone " + panel); }

  /// Runs on a copy of the content that lacks this template. Call it before any command.
  void LoseTemplate(const std::string& key) {
    namespace fs = std::filesystem;
    Options().Content = _content.emplace().Path();
    for (const fs::path& folder : fs::directory_iterator(engine::Assets::Root())) {
      const fs::path copy = Options().Content / folder.filename();
      if (folder.filename() == "templates") {
        fs::copy(folder, copy, fs::copy_options::recursive);
      } else {
        fs::create_symlink(folder, copy);
      }
    }
    ASSERT_TRUE(fs::remove(Options().Content / "templates" / (key + ".json")));
  }

 private:
  std::optional<platform::TemporaryFolder> _content;
};
