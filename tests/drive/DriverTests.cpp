/*
 * Tests the command language that the other tests are written in, on screens built here from plain
 * boxes, buttons and texts. Do expects its commands to succeed, while Try hands back the reply so
 * that a failure can be examined. Clicks and network answers are both collected in Heard, in the
 * order they arrive. Options have to be set before Driver() is first called, since that is what
 * starts the run.
 */
#include "drive/GameState.h"
#include "engine/scene/Templates.h"
#include "engine/text/Strings.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/Application.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "tests/support/GameTest.h"

namespace {

using engine::ObjectRef;
using testing::ElementsAre;
using testing::HasSubstr;

/// The driver's own commands, on a screen that owes nothing to the game.
class DriverTest : public GameTest {
 protected:
  // Starts the driver first, because the default parent, the panel canvas, belongs to it. Boxes
  // added later to the same parent lie on top.
  ObjectRef AddBox(const std::string& name, engine::Vec2 position, ObjectRef parent = {}) {
    Driver();
    const ObjectRef box = engine::SceneObject::Create(name, parent ? parent : drive::PanelCanvas());
    box->AnchoredPosition = position;
    box->SizeDelta = {200, 100};
    return box;
  }

  ObjectRef AddButton(const std::string& name, engine::Vec2 position, const std::string& label) {
    const ObjectRef box = AddBox(name, position);
    box->Add<engine::Image>();
    // The handler captures the fixture and a copy of the label, so each button reports itself even
    // when several share a name.
    box->Add<engine::Button>()->OnClick.Add([this, label] { Heard.push_back(label); });
    AddBox("Label", {0, 0}, box)->Add<engine::Text>()->Content = label;
    return box;
  }

  // The answer comes through the callback once time has moved on, so a test must wait before it
  // reads Heard.
  void Fetch(const std::string& path) {
    platform::Http().Send({.Url = "http://127.0.0.1:1/" + path}, [this, path](const platform::HttpResponse& response) {
      Heard.push_back(fmt::format("{} {} {}", path, response.Status, response.Body));
    });
  }

  std::vector<std::string> Heard;
};

TEST_F(DriverTest, ATargetIsThePathsEndAndTheTopmostWins) {
  AddButton("Cell", {0, 200}, "first");
  const ObjectRef second = AddButton("Cell", {0, 0}, "second");
  AddButton("Cell", {0, -200}, "third");
  AddButton("Cell", {0, -400}, "hidden")->SetActive(false);

  // Without an index the topmost active match wins, here the third cell, as the fourth is
  // inactive. Indexes count from the bottom, from 0.
  EXPECT_EQ(Text("Cell/Label"), "third");
  EXPECT_EQ(Text("Canvas/Cell[1]"), "second");
  EXPECT_EQ(Text("@Control[0]/Label"), "first");
  // Names must match whole, and the inactive cell is not counted, so neither target is found.
  EXPECT_FALSE(IsActive("ell"));
  EXPECT_FALSE(IsActive("Cell[3]"));
  // A canvas of its own with a higher sorting order lifts the second cell above the third, which
  // was added later.
  second->Add<engine::Canvas>()->SortingOrder = 5;
  EXPECT_EQ(Text("@Button"), "second");
  Do(R"(expect tree Cell[0] /nodes/1/path "Canvas/Cell[0]/Label")");
  // The rectangle is left, top, width and height. The box is centred on (375, 467), so its corner
  // is at 375 - 100 and 467 - 50.
  Do("expect tree Cell[0] /nodes/0/rect [275, 417, 200, 100]");
}

TEST_F(DriverTest, ATapIsARealTouchAndNamesWhatIsInTheWay) {
  AddButton("Play", {0, 200}, "play");
  // The label passes its touch on to the button around it, and the third tap hits the box's centre
  // by coordinates. The fourth lands on empty screen, which is no error but adds no click.
  Do("tap Play\ntap Play/Label\ntap 375 467\ntap 375 867");
  EXPECT_THAT(Heard, ElementsAre("play", "play", "play"));

  // Added last and at the same place, the image takes the touch. The tap then fails and names it,
  // and the button hears nothing.
  AddBox("Veil", {0, 200})->Add<engine::Image>();
  EXPECT_THAT(Try("tap Play").value("error", ""), HasSubstr("Veil"));
  EXPECT_EQ(Heard.size(), 3);
}

TEST_F(DriverTest, ChecksFailWhenTheyShould) {
  Do(R"(pref name "a /b 1")");
  // These must pass. The last one expects a command to fail, so the failure is itself the value
  // compared.
  for (const char* command : {R"(expect state /prefs/name "a /b 1")", R"(contains state /prefs {"name": "/b"})",
                              R"(lacks state /prefs/name "c")", "expect tap Nothing /ok false"}) {
    EXPECT_EQ(Try(command).at("ok"), true) << command;
  }
  // These must fail. A prefix is not equality, a missing preference is not null, and malformed
  // numbers, surplus arguments and unknown names are refused.
  for (const char* command :
       {R"(expect state /prefs/name "a")", "expect state /prefs/other null", "expect state", "expect dance /a 1",
        R"(contains state /panels "Shop")", R"(lacks state /prefs/name "a")", "until Nothing 1", "wait -1", "wait 1 2",
        "pref a 1.5", "standin device sideways", "standin nobody ask", "open Nothing", "type a"}) {
    EXPECT_EQ(Try(command).at("ok"), false) << command;
  }
}

TEST_F(DriverTest, ScriptedAnswersComeOnceAndOnTime) {
  // An answer serves one request of its own method. The first GET of quick takes the 404, and the
  // second gets status 0, because the answer that is left is for POST.
  Do("serve GET slow 200 late answer\ndelay slow 2\nserve GET quick 404\nserve POST quick 200");
  for (const char* path : {"slow", "quick", "quick"}) Fetch(path);
  Wait(1.9);
  EXPECT_THAT(Heard, ElementsAre("quick 404 ", "quick 0 "));
  Wait(0.2);
  EXPECT_EQ(Heard.back(), "slow 200 late answer");
  EXPECT_EQ(Calls("http", "GET /quick").size(), 2);
}

TEST_F(DriverTest, ADeadNetworkAnswersOnlyWithTheTimeOut) {
  Options().Server = "off";
  Driver();
  Fetch("any");
  // The time-out falls between 9.9 and 10.1 seconds and is reported as status 0 with an empty
  // body.
  Wait(9.9);
  EXPECT_TRUE(Heard.empty());
  Wait(0.2);
  EXPECT_THAT(Heard, ElementsAre("any 0 "));
}

TEST_F(DriverTest, TheWallClockMovesWhileTheGameIsAway) {
  Options().Now = "1970-01-02T09:00:00";
  Options().Zone = "Asia/Tokyo";
  Driver();
  std::vector<std::pair<bool, int64_t>> pauses;
  platform::App().OnPause.Add([&](bool paused) { pauses.emplace_back(paused, platform::Clock().UnixSeconds()); });
  Do("wait 1\naway -600");
  // 09:00 in Tokyo on 2 January is midnight UTC, 86400. One second of waiting gives 86401 at the
  // pause, and going away for -600 seconds gives 85801 at the return.
  EXPECT_THAT(pauses, ElementsAre(std::pair(true, 86401), std::pair(false, 85801)));
}

TEST_F(DriverTest, OpenReplacesTheScreenOpenedLast) {
  AddBox("Hud", {0, 0});
  engine::Templates::Define("One", R"({"name": "One"})");
  engine::Templates::Define("Two", R"({"name": "Two"})");
  // A limit of 0 asks for the state at once. One gives way to Two, while Hud stays because it was
  // not brought up by the open command.
  Do("open One\nuntil One 0\nopen Two\nuntil Two 0\ngone One 0\nuntil Hud 0");
}

TEST_F(DriverTest, ProblemsNamesEachKindOfBadText) {
  const auto addText = [&](const std::string& name, const std::string& content) {
    const auto text = AddBox(name, {0, 0})->Add<engine::Text>();
    text->Content = content;
    text->FontSize = 40;
    text->MinFontSize = 4;
    text->Wrap = false;
    return text;
  };
  // A text that shrinks only slightly is fine, so this first check must come back empty before the
  // bad ones are added.
  addText("Fitted", "Shrinks a little");
  Wait(0.1);
  ASSERT_THAT(Problems(), ElementsAre());

  addText("Unknown", engine::Strings::Get("Planted", "Key"));
  addText("Glyph", "\U0010FFFD");
  // With automatic sizing off it cannot shrink and has to overflow. The next text may shrink, down
  // to the minimum of 4, and becomes unreadable instead.
  addText("Wide", "Much too wide for its box")->AutoSize = false;
  addText("Tiny", "Fits its box only at a size that nobody can read");
  Wait(0.1);
  EXPECT_THAT(Problems(),
              testing::UnorderedElementsAre(HasSubstr("No string \"Key\""), HasSubstr("No font has U+10FFFD"),
                                            HasSubstr("Wide overflows"), HasSubstr("Tiny is too small to read")));
}

TEST_F(DriverTest, AnEarlierRunLeavesItsStateAndItsTime) {
  Options().Now = "1970-01-01T00:00:00";
  EarlierRun([&] { Do("pref coins 5\naway 100"); });
  Driver();
  EXPECT_EQ(platform::Prefs().GetInt("coins"), 5);
  // The second run takes up the first one's clock: 100 seconds away and one more make 101.
  EXPECT_EQ(platform::Clock().UnixSeconds(), 101);
}

}  // namespace
