/*
 * Runs the board code against real managers, settings and scripted downloads instead of hand-made
 * contexts. Most tests call StartAtLevel, which waits until the managers are ready and then sets
 * the player's level, from which GameData::Current() builds its board. Remote settings are put in
 * place before that start. Time passes through Wait and Until, which let downloads, the auto
 * player and the text effect proceed.
 */
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "board/GameDataSoldOut.h"
#include "board/GameUtils.h"
#include "board/PuzzleResolver.h"
#include "board/PuzzleStore.h"
#include "core/Managers.h"
#include "engine/text/Text.h"
#include "level_screens/ToolManager.h"
#include "platform/SettingsStore.h"
#include "tests/support/GameTest.h"

namespace {

/// The managers alone, with no scene.
class LiveBoard : public GameTest {
 protected:
  // Levels count from 1 while the stored index counts from 0, so level 19 is stored as 18. The
  // index is set after IsReady, when user data can be used.
  void StartAtLevel(int level) {
    Driver();
    Managers::Create();
    Until([] { return Managers::IsReady(); });
    Managers::UserData->SetCurrentPuzzleIndex(level - 1);
  }
};

TEST_F(LiveBoard, StaysUntilItIsClearedAndThenFollowsThePlayer) {
  StartAtLevel(19);
  const auto first = GameData::Current();
  EXPECT_TRUE(std::dynamic_pointer_cast<GameDataSoldOut>(first));
  Managers::UserData->SetCurrentPuzzleIndex(23);
  // The same pointer is expected: moving the player to level 24 does not replace a board in play
  // until ClearCurrent drops it.
  EXPECT_EQ(GameData::Current(), first);
  GameData::ClearCurrent();
  EXPECT_THAT(GameData::Current()->MoveList, testing::Not(testing::IsEmpty()));
  EXPECT_FLOAT_EQ(GameUtils::GetMoveShelfSpeed(), 1.2F);
}

TEST_F(LiveBoard, RemoteValuesSwitchVariantsOffAndResizeLevels) {
  platform::Settings().SetRemote("sold_out_level_open", 0);
  platform::Settings().SetRemote("move_shelf_level_open", 0);
  platform::Settings().SetRemote("lv_loop_puzzle_config", "20,0,1,10");
  StartAtLevel(24);
  Wait(2);
  EXPECT_FALSE(GameUtils::IsSoldOutLevel(18));
  EXPECT_THAT(GameData::Current()->MoveList, testing::IsEmpty());
  EXPECT_EQ(GameData::Current()->Puzzle.RorivTypes, GameData::Current()->ShelfCount());
}

TEST_F(LiveBoard, TheNextUnlockAndItsInterval) {
  StartAtLevel(12);
  Managers::Config->UnlockConfig = {{.Key = 10}, {.Key = 25}};
  // Level 12 lies between the keys 10 and 25, so the interval is 25 - 10 = 15. The first entry has
  // no predecessor and counts from 0, giving 10. Past the last key there is no entry.
  EXPECT_EQ(GameUtils::GetCurUnlockInterval(), 15);
  EXPECT_EQ(GameUtils::GetCurUnlockInterval(GameUtils::GetCurUnlockInfo(10)), 10);
  EXPECT_EQ(GameUtils::GetCurUnlockInfo(26), nullptr);
}

TEST_F(LiveBoard, GrantingStopsAtAnUnknownKind) {
  StartAtLevel(1);
  const auto hourglasses = [] { return Managers::Inventory->GetAmount("hourglass"); };
  const int before = hourglasses();
  // Rewards are granted in order with no rollback: the first 2 stay, the empty entry throws and
  // the 5 behind it are never reached.
  EXPECT_ANY_THROW(GameUtils::ReceiveRewardsData({{RewardType::Clock, 2}, {}, {RewardType::Clock, 5}}, "Done"));
  EXPECT_EQ(hourglasses(), before + 2);
}

TEST_F(LiveBoard, TheAutoPlayerWaitsForItsHostAfterEachMove) {
  StartAtLevel(3);
  const auto board = GameData::Current();
  PuzzleResolver resolver;
  resolver.SetGameData(board);
  // The callback stands in for the scene: it carries out the move, then clears matches and emptied
  // fronts, so the resolver's next step sees the resulting board.
  resolver.SetStepCallback([&](GoodPtr good, int shelf, int slot) {
    board->MoveGoodToShelf(good, shelf, slot, 0, false);
    board->CheckMatch(-1);
    board->CheckFrontEmpty(-1);
  });
  resolver.StartAi();
  Wait(1);
  EXPECT_EQ(resolver.Steps, 1);
  Until(
      [&] {
        // The resolver holds after a step until its host resets this flag, which is why Steps was
        // still 1 after a second.
        resolver.IsWaiting = false;
        return board->IsGameDone();
      },
      30);
}

TEST_F(LiveBoard, LettersPopInOneAfterTheOther) {
  Driver();
  const auto text = engine::SceneObject::Create("Title")->Add<engine::Text>();
  text->Object()->SetSize({400, 100});
  text->Content = "Well done";
  // Measures a letter by passing a 40 wide quad through Deform. Use it only while the reveal runs,
  // because the effect removes Deform when it ends.
  const auto widthOf = [&](std::size_t letter) {
    engine::GlyphQuad quad{engine::Vec2(0, 0), engine::Vec2(40, 0), engine::Vec2(40, 40), engine::Vec2(0, 40)};
    text->Deform(letter, quad);
    return quad[1].x - quad[0].x;
  };
  const engine::Task<> reveal = GameUtils::PlayTextShowAnim(text, -10, 30, 2, 5);
  EXPECT_EQ(widthOf(0), 30);
  EXPECT_EQ(widthOf(7), 0);
  // Letter 7, the "n" of "done", goes from hidden (0) to its peak (100) while letter 0 has already
  // settled at the natural 40.
  Until([&] { return widthOf(7) == 100; });
  EXPECT_EQ(widthOf(0), 40);
  Until([&] { return !reveal.IsRunning(); });
  EXPECT_FALSE(text->Deform);
}

TEST_F(LiveBoard, AnUnlimitedBoosterGivesTimeAndNoItems) {
  StartAtLevel(1);
  const int hourglasses = Managers::Inventory->GetAmount("hourglass");
  GameUtils::ReceiveRewardsData({{RewardType::InfinityClock, 600}}, "Done");
  EXPECT_EQ(Managers::ToolMgr->GetToolLimitTime("hourglass"), 600);
  EXPECT_EQ(Managers::Inventory->GetAmount("hourglass"), hourglasses);
}

TEST_F(LiveBoard, ALevelPackageIsRememberedOnlyWhenItArrivesWhole) {
  StartAtLevel(1);
  // Publishes a release, lets the store check for it and returns the cached version, or 0 when
  // nothing is cached. The short body fails the checksum and leaves 0, the full one gives 3, and
  // the older version 2 does not replace it.
  const auto offer = [&](int version, const std::string& body) {
    // The checksum is that of "123456789".
    const Json release = {
        {"resource", "http://127.0.0.1/pack"}, {"dataVersion", version}, {"crc", 0xCBF43926}, {"assetFileHash", "ab"}};
    Do("serve GET online_release 200 " + Json{{"defaultPackage", release}}.dump());
    Do("serve GET /pack 200 " + body);
    Managers::PuzzleStore->CheckUpdate();
    Wait(1);
    return PuzzleStore::LoadCachedRelease().value_or(OnlinePuzzleRelease()).dataVersion;
  };
  EXPECT_EQ(offer(3, "12345"), 0);
  EXPECT_EQ(offer(3, "123456789"), 3);
  EXPECT_EQ(offer(2, "123456789"), 3);
}

}  // namespace
