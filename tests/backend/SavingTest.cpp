/*
 * Checks that progress survives crashes, full disks, quitting and deletion, and that the managers
 * on top keep values in range. Changes are gathered during a frame and then written in the
 * background, with the previous state kept as a backup. A single Frame therefore leaves a write
 * under way, while Wait(0.1) lets it end.
 */
#include <climits>
#include <csignal>

#include <sys/resource.h>

#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "platform/Preferences.h"
#include "tests/backend/BackendTest.h"

namespace {

using platform::Files;
using SavingTest = BackendTest;

constexpr const char* DATA = "sync_data";
constexpr const char* BACKUP = "sync_data.bak";

TEST_F(SavingTest, ManyChangesInAFrameAreOneWriteWithTheStateBeforeAsBackup) {
  Do("sync coin 1");
  Start();
  for (int coins = 2; coins <= 11; ++coins) Sync().SetInt("coin", coins);
  Wait(0.1);
  EXPECT_EQ(Stored(DATA)["coin"], 11);
  EXPECT_EQ(Stored(BACKUP)["coin"], 1);
  EXPECT_EQ(std::filesystem::status(Files().Resolve(DATA)).permissions(), std::filesystem::perms(0600));
}

TEST_F(SavingTest, ABrokenFileNeverReplacesTheBackup) {
  Driver();
  Files().Write(DATA, R"({"lv": 9, "co)");
  // The main file is cut off and cannot be parsed, so the 70 coins can only come from the backup.
  // The backup's level is 8, and the 9 comes from the stored preference.
  Files().Write(BACKUP, R"({"lv": 8, "coin": 70})");
  Do("pref _PrimaryKey_Sync 9\nstart");
  EXPECT_EQ(Sync().GetInt("coin"), 70);
  EXPECT_EQ(Sync().GetInt("lv"), 9);
  Sync().SetInt("lv", 3);
  Sync().SetInt("coin", 71);
  Driver().Frame();
  EXPECT_EQ(Stored(DATA)["lv"], 9);
  EXPECT_EQ(Stored(BACKUP)["coin"], 70);
}

TEST_F(SavingTest, QuittingKeepsAChangeMadeDuringAWrite) {
  EarlierRun([&] {
    Start();
    Sync().SetInt("coin", 5);
    // One frame starts the write of 5. The change to 6 comes too late for it, so quitting has to
    // write once more.
    Driver().Frame();
    EXPECT_TRUE(Sync().IsWriting());
    Sync().SetInt("coin", 6);
  });
  Start();
  EXPECT_EQ(Sync().GetInt("coin"), 6);
}

TEST_F(SavingTest, AFullDiskKeepsTheLastStateAndTheChangeIsSavedLater) {
  EarlierRun([&] {
    Do("sync coin 5");
    Start();
    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write fail with an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to four bytes. The hard limit stays, or the old value could not be
    // set again.
    const rlimit full{4, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Sync().SetInt("coin", 6);
    Wait(0.1);
    // The limit has to be lifted before the run ends, so that the 6 can still be saved.
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(Stored(DATA)["coin"], 5);
  });
  Start();
  EXPECT_EQ(Sync().GetInt("coin"), 6);
}

TEST_F(SavingTest, NoWriteLandsAfterDeleteAll) {
  Do("sync coin 1");
  Start();
  Sync().SetInt("coin", 2);
  // The 2 is being written and the 3 is waiting when DeleteAll comes, and neither may bring the
  // file back.
  Driver().Frame();
  Sync().SetInt("coin", 3);
  Sync().DeleteAll();
  Wait(0.1);
  EXPECT_TRUE(Stored(DATA).is_null());
  Sync().SetInt("star", 1);
  Wait(0.1);
  EXPECT_EQ(Stored(DATA), Json({{"star", 1}}));
  EXPECT_TRUE(Stored(BACKUP).is_null());
}

TEST_F(SavingTest, SetsAndNestedDictionariesReplaceOtherKinds) {
  Do("sync set 7\nsync box \"text\"");
  Start();
  // Both keys start as another kind, a number and a text, which the first change replaces. The
  // second 4 adds nothing.
  for (const int member : {4, 9, 4}) Sync().AddSetMember("set", member);
  Sync().RemoveSetMember("set", 9);
  Sync().IncreaseDictionaryMember("box", "a", 2);
  Sync().IncreaseDictionaryMember("box", "a", 3);
  EXPECT_EQ(Sync().Data()["set"], nlohmann::json({4}));
  EXPECT_EQ(Sync().Data()["box"], nlohmann::json({{"a", 5}}));
}

TEST_F(SavingTest, TheInventoryRefusesBadChangesAndNeverOverflows) {
  Do("sync coin 899");
  Start();
  InventoryManager& inventory = *Managers::Inventory;
  // 900 is one more than there is. A refused change must not log an event either.
  EXPECT_FALSE(inventory.Use("coin", 900, "BuyHeart"));
  EXPECT_FALSE(inventory.Use("coin", -1));
  EXPECT_FALSE(inventory.Add("coin", -1));
  EXPECT_THAT(Events("coin_"), testing::IsEmpty());

  EXPECT_TRUE(inventory.Use("coin", 899, "BuyHeart"));
  EXPECT_EQ(Calls("event", "coin_used").at(0)["data"], Json({{"amount", 899}, {"way", "BuyHeart"}}));
  inventory.Add("coin", INT_MAX);
  // The sum would pass the largest int, so the stock and the total gained both stop there.
  inventory.Add("coin", 5);
  EXPECT_EQ(inventory.Coin(), INT_MAX);
  EXPECT_EQ(inventory.GetTotalValueGain("coin"), INT_MAX);
  inventory.Use("coin", INT_MAX);
  EXPECT_EQ(inventory.GetCumulativeValue("coin"), INT_MAX);

  inventory.Add("heart", 1);
  EXPECT_EQ(inventory.GetTotalValueGain("heart"), 1);
  EXPECT_THAT(Events("heart_get"), testing::IsEmpty());
}

TEST_F(SavingTest, RatesStayInTheirRanges) {
  Do("sync lv 59");
  Start();
  UserDataManager& user = *Managers::UserData;
  // At level 59 adding 70 stops at 20. At level 60 the ceiling is higher: 20 + 90 would be 110 and
  // stops at 100.
  user.AddDiffRate(70);
  EXPECT_EQ(user.PuzzleDiffRate(), 20);
  user.SetCurrentPuzzleIndex(60);
  user.AddDiffRate(90);
  EXPECT_EQ(user.PuzzleDiffRate(), 100);
  user.AddTimeRate(-40);
  EXPECT_EQ(user.PuzzleTimeRate(), 5);
  user.UpdateTimeRate(4, 3);
  EXPECT_EQ(user.PuzzleAverageTimeRate(), 23);
}

TEST_F(SavingTest, UnlimitedLivesWonAfterASignOutOutliveARestart) {
  EarlierRun([&] {
    // The old pair of begin and duration becomes one end time, 1900000000 + 60. If it were
    // converted again at the next start, it would replace the later end time won after the
    // sign-out.
    Do("pref HeartUnlimitedBeginTime 1900000000\npref HeartUnlimitedDuration 60");
    Start();
    EXPECT_EQ(platform::Prefs().GetInt("infiniteHeartEndTime"), 1900000060);
    Managers::Account->SignOut();
    EXPECT_EQ(platform::Prefs().GetInt("infiniteHeartEndTime"), 0);
    Do("pref infiniteHeartEndTime 2000000000");
  });
  Start();
  EXPECT_EQ(platform::Prefs().GetInt("infiniteHeartEndTime"), 2000000000);
}

}  // namespace
