/*
 * Checks that files, preferences, settings and the link between two copies of the game hold up
 * when things go wrong: a full disk, damaged files, a process killed while saving. The tests work
 * in the fixture's temporary folder, and Restart plays the next run of the game, which reads what
 * the last one left. Damaged preferences are written while the platform is stopped, so that the
 * next start is what meets them.
 */
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/FileStore.h"
#include "platform/Preferences.h"
#include "platform/SettingsStore.h"
#include "platform/desktop/SingleInstance.h"
#include "tests/platform/PlatformTest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Storage = PlatformTest;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
 public:
  FullDisk() {
    // A write beyond the limit raises this signal, which by default ends the process. Once it is
    // ignored, the write fails with an error that the tested code can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_before);
    // Only the soft limit drops to 8 bytes. The hard limit stays, so the destructor may raise the
    // soft one again. The limit counts for the whole process, its other threads included.
    const rlimit full{8, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

 private:
  rlimit _before{};
};

TEST_F(Storage, FilesArePrivateAndFollowTheOrderOfTheCalls) {
  for (int i = 0; i < 20; ++i) Files().WriteAsync("saves/a", std::to_string(i));
  Files().Write("saves/a", "last");
  // Lets the queued writes end first; one that ran late would replace "last" and be noticed.
  Files().Finish();
  EXPECT_EQ(Files().Read("saves/a"), "last");
  EXPECT_EQ(fs::status(Home() / "saves/a").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // A folder reads as nothing, just like a missing file.
  EXPECT_EQ(Files().Read("saves"), std::nullopt);
  EXPECT_EQ(Files().Read("nothing"), std::nullopt);
}

TEST_F(Storage, AFailedWriteLeavesTheOldFileAndNoLitter) {
  Files().Write("saves/a", "old");
  {
    const FullDisk full;
    EXPECT_THROW(Files().Write("saves/a", "much too long for this disk"), std::system_error);
  }
  EXPECT_EQ(Files().Read("saves/a"), "old");
  // One entry means that no half-written helper file stayed behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(Home() / "saves"), {}), 1);
}

TEST_F(Storage, PreferencesSurviveARestart) {
  Prefs().SetInt("coins", -7);
  Prefs().SetString("name", "Zoë \"Z\"\n");
  Prefs().SetInt("gone", 1);
  Prefs().DeleteKey("gone");
  // Nothing was saved explicitly, so stopping the platform has to do it.
  Restart();
  EXPECT_EQ(Prefs().All(), (Preferences::Values{{"coins", -7}, {"name", "Zoë \"Z\"\n"}}));
  // The key exists but holds a string, so the given default is returned.
  EXPECT_EQ(Prefs().GetInt("name", 3), 3);
}

TEST_F(Storage, PreferencesSaveThemselvesOnceTheDiskHasRoomAgain) {
  Restart(/*lockstep=*/true);
  {
    const FullDisk full;
    Prefs().SetInt("coins", 5);
    Frame();
  }
  EXPECT_FALSE(Files().Exists("preferences.json"));
  // After a minute the save must be tried again without another change to the preferences.
  Frame(60);
  Frame();
  EXPECT_THAT(Files().Read("preferences.json").value_or(""), testing::HasSubstr("\"coins\":5"));
}

TEST_F(Storage, ADamagedPreferencesFileIsSetAsideAndTheSpareUsed) {
  Prefs().SetInt("coins", 5);
  // A text cut short, an empty file, an object without the format, an array, and a number too
  // large for a 32-bit int.
  const std::vector<std::string> damages{R"({"format":"zandorell-preferences-1","values":{"co)", "", R"({"coins":9})",
                                         "[]",
                                         R"({"format":"zandorell-preferences-1","values":{"coins":99999999999}})"};
  for (const std::string& damage : damages) {
    Stop();
    Overwrite("preferences.json", damage);
    Restart();
    // The 5 has to come from the spare in each round; the third file is readable JSON, but its 9
    // must not be taken.
    EXPECT_EQ(Prefs().GetInt("coins"), 5) << damage;
  }
  EXPECT_EQ(Files().Read("preferences.json.damaged"), damages.front());
  // The first damaged file keeps the plain name and later ones get a number, so the fifth does not
  // overwrite the first.
  EXPECT_EQ(Files().Read("preferences.json.damaged-5"), damages.back());

  Stop();
  Overwrite("preferences.json", "?");
  Overwrite("preferences.spare.json", "?");
  Restart();
  EXPECT_TRUE(Prefs().All().empty());
}

TEST_F(Storage, BeingKilledWhileSavingNeverTearsThePreferences) {
  // A fork copies only the calling thread, so no platform with threads of its own may be running
  // at that moment.
  Stop();
  for (int round = 1; round <= 10; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      Restart(/*lockstep=*/true);
      // The child carries on from the last saved count and never leaves this loop; the kill ends
      // it.
      for (int count = Prefs().GetInt("a");; ++count) {
        Prefs().SetInt("a", count);
        Prefs().SetString("b", std::string(20'000, 'x') + std::to_string(count));
        Prefs().Save();
      }
    }
    while (!fs::exists(Home() / "preferences.json")) std::this_thread::yield();
    // The delay grows from 1 to 10 ms, so the kill strikes at different moments of a save.
    std::this_thread::sleep_for(std::chrono::milliseconds(round));
    kill(child, SIGKILL);
    // The child must be gone before this process opens the same folder.
    waitpid(child, nullptr, 0);

    Restart();
    // Both values were saved together: with 41 in "a", "b" must end in "x41". The x keeps 141 from
    // passing for 41.
    EXPECT_THAT(Prefs().GetString("b"), testing::EndsWith("x" + std::to_string(Prefs().GetInt("a"))));
    EXPECT_FALSE(Files().Exists("preferences.json.damaged"));
    Stop();
  }
}

TEST_F(Storage, SettingsAreLoadedOrRefusedWithTheirPlace) {
  Overwrite("settings.json", R"({"server": "https://a.example/api", "remote": {"ad_break": "3"}})");
  SettingsStore settings;
  settings.Load(Home() / "settings.json");
  // The address gains a closing slash when it is loaded.
  EXPECT_EQ(settings.GetString(SettingsStore::SERVER), "https://a.example/api/");
  EXPECT_EQ(settings.Remote().at("ad_break"), "3");

  for (const auto& [text, complaint] : {std::pair{"{\n\"token\": secret}", "settings.json:2: not valid JSON"},
                                        {"", "settings.json:1"},
                                        {"[1]", "one JSON object"},
                                        {R"({"remote": 1})", "remote"},
                                        {R"({"server": "ftp://a"})", "server"}}) {
    Overwrite("settings.json", text);
    EXPECT_THAT([&] { settings.Load(Home() / "settings.json"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
  }
}

TEST_F(Storage, ASecondCopyHandsItsLinkToTheFirst) {
  const fs::path folder = Home() / std::string(150, 'x');
  {
    SingleInstance first(folder);
    SingleInstance second(folder);
    EXPECT_TRUE(first.IsFirst());
    EXPECT_FALSE(second.IsFirst());
    EXPECT_TRUE(second.HandOver("vortela://push/b/gift"));
    EXPECT_EQ(first.Receive(), "vortela://push/b/gift");
    EXPECT_EQ(first.Receive(), std::nullopt);
  }
  // Once both copies are gone, the next one is the first again.
  EXPECT_TRUE(SingleInstance(folder).IsFirst());
}

}  // namespace
}  // namespace platform
