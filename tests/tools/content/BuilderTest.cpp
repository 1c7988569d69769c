/*
 * Runs the whole content build on small sources in a temporary folder, then checks the built files
 * or the messages. A test writes sources, calls Build(), which returns the complaints, and reads
 * the output back. Source, output and cache stay in place between the builds of a test, so a
 * second build shows what is redone, kept or removed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "tools/content/Steps.h"

namespace content {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class BuilderTest : public testing::Test {
 protected:
  ~BuilderTest() override { fs::remove_all(_root); }

  void Write(const std::string& name, const std::string& text) const { WriteFile(_folders.Source / name, text); }
  std::vector<std::string> Build() const { return BuildAll(_folders); }
  fs::path Built(const std::string& name) const { return _folders.Output / name; }
  json Read(const std::string& name) const { return json::parse(ReadFile(Built(name))); }

  // The process id keeps apart tests that run at once in separate processes. _folders is made from
  // this path, so it must be declared after it.
  fs::path _root = fs::temp_directory_path() / ("zandorell-content-" + std::to_string(getpid()));
  Folders _folders = {_root / "source", _root / "output", _root / "cache"};
};

TEST_F(BuilderTest, TemplatesMergeTheirBaseAndStyles) {
  Write("templates/styles/a.yaml", "$red: '#f00'\nbody: {Size: 30, Color: $red}\nbig: {style: body, Size: 60}");
  Write("templates/a.yaml", R"(
Ui/Gift.prefab:
  base: Ui/Frame
  Button: ~
  /Bg/Title: {Text: {style: big, Text: "12", Wrap: ~}}
  /Cell#2: {before: Bg}
  /Close: ~
Ui/Frame:
  name: Plain
  size: [1, 2.5]
  Button: {}
  /Bg:
    /Title: {Text: {Size: 10, Wrap: true, Bold: true}}
  /Cell: {}
  /Close: {}
)");
  ASSERT_THAT(Build(), IsEmpty());

  const json gift = Read("templates/Ui/Gift.json");
  EXPECT_EQ(gift["name"], "Gift");
  EXPECT_EQ(gift["object"], R"({"size": [1, 2.5]})"_json);
  // "Button: ~" takes away the component that the base gives.
  EXPECT_TRUE(gift["components"].empty());
  std::vector<std::string> children;
  for (const json& child : gift["children"]) children.push_back(child["name"]);
  // The base has Bg, Cell and Close; Cell#2 goes in before Bg, and Close is struck out.
  EXPECT_THAT(children, ElementsAre("Cell", "Bg", "Cell"));
  const json title = gift["children"][1]["children"][0]["components"][0];
  // Three layers meet here: the base gives Size 10, Wrap and Bold, the style big turns Size into
  // 60 and brings Color from body, and Gift itself adds Text and strikes out Wrap.
  EXPECT_EQ(title["fields"], R"({"Size": 60, "Bold": true, "Color": "#f00", "Text": "12"})"_json);
  EXPECT_EQ(title["source"], "content/templates/a.yaml:5");
  EXPECT_EQ(Read("templates/Ui/Frame.json")["children"].size(), 3);
}

TEST_F(BuilderTest, SpritesAreTrimmedUnlessTheyHaveABorder) {
  Write("art/a.svg", R"(<svg size="100 200">
    <shape id="Block" side="10"><rect x="20" y="{200-side}" width="{side}" height="{side}"/></shape>
    <each n="1..2"><sprite key="block{n}.png"><Block side="{n*20}"/></sprite></each>
    <sprite key="frame.png" border="4 8"><Block/></sprite>
    <sprite key="wall.png" density=".5"><rect width="{w}" height="{h}"/></sprite>
    <alias key="other.psd" of="block2.png"/></svg>)");
  ASSERT_THAT(Build(), IsEmpty());

  const json sprites = Read("sprites/index.json")["sprites"];
  // With n = 2 the side is 40, so the block covers x 20 to 60 and y 160 to 200. The trim adds a
  // pixel of margin left, right and above, but none below, where the picture ends. Its y counts
  // from the bottom, hence 19, 0, 42, 41.
  EXPECT_EQ(sprites["block2.png"]["trim"], json({19, 0, 42, 41}));
  EXPECT_EQ(sprites["other.psd"], sprites["block2.png"]);
  EXPECT_EQ(sprites["frame.png"]["trim"], json({0, 0, 100, 200}));
  EXPECT_EQ(sprites["frame.png"]["border"], json({4, 8, 4, 8}));
  EXPECT_EQ(sprites["frame.png"]["opaque"], false);
  EXPECT_EQ(sprites["wall.png"]["opaque"], true);
  // At half density the height of 200 takes 100 pixels.
  EXPECT_EQ(sprites["wall.png"]["rect"][3], 100);
}

TEST_F(BuilderTest, RebuildsWhatChangedAndRemovesWhatIsGone) {
  const std::string start = "<svg size='8'><sprite key='";
  for (const std::string name : {"kept", "changed", "gone"}) Write("art/" + name + ".svg", start + name + "'/></svg>");
  ASSERT_THAT(Build(), IsEmpty());
  const std::string before = ReadFile(Built("sprites/changed-1.png"));
  // A mark that would be overwritten if this picture were drawn again.
  WriteFile(Built("sprites/kept-1.png"), "untouched");

  Write("art/changed.svg", start + "changed'><circle r='6'/></sprite></svg>");
  fs::remove(_folders.Source / "art/gone.svg");
  ASSERT_THAT(Build(), IsEmpty());
  EXPECT_EQ(ReadFile(Built("sprites/kept-1.png")), "untouched");
  EXPECT_NE(ReadFile(Built("sprites/changed-1.png")), before);
  EXPECT_FALSE(fs::exists(Built("sprites/gone-1.png")));

  // The cache is still there, so the build must notice by itself that the output is missing.
  fs::remove_all(_folders.Output);
  ASSERT_THAT(Build(), IsEmpty());
  EXPECT_TRUE(fs::exists(Built("sprites/kept-1@2x.png")));
}

TEST_F(BuilderTest, EachMistakeNamesItsFileAndLine) {
  struct Mistake {
    std::string File, Text, Message;
  };
  // Stays for the whole loop, as the cases with strings need an English text to clash with or to
  // translate.
  Write("strings/en/a.yaml", "Ui:\n  level: Level {0}");
  for (const Mistake& mistake : std::vector<Mistake>{
           {"templates/a.yaml", "A:\n  base: B", "unknown template 'B'"},
           {"templates/a.yaml", "A: {base: B}\nB: {base: A}", "'A' is based on itself"},
           {"templates/a.yaml", "A:\n  /Bg/Title: {}", "'A' has no child 'Bg'"},
           {"templates/a.yaml", "A:\n  Text: {Color: $mauve}", "unknown value $mauve"},
           {"templates/a.yaml", "A: {}\n../B: {}", "'../B' cannot be an asset key"},
           {"art/a.svg", "<svg><sprite key='a' size='8'>\n<g x='{w+z}'/>\n</sprite></svg>", "unknown name 'z'"},
           {"art/a.svg", "<svg>\n<sprite key='a' size='8'><emoji char='ab'/></sprite></svg>", "'ab' is not one emoji"},
           {"sounds/a.yaml", "a.mp3:\n  play: {voice: tuba, notes: C4}", "unknown voice 'tuba'"},
           {"strings/en/b.yaml", "Ui:\n  level: Stage", "'level' is already given"},
           {"strings/de/a.yaml", "Ui:\n  level: Stufe {1}", "the placeholders differ"},
           {"strings/de/a.yaml", "Ui:\n  lives: Leben", "English has no 'lives'"},
           {"config/A.json", "[1,\n,]", ""},
       }) {
    Write(mistake.File, mistake.Text);
    const auto expected = ElementsAre(StartsWith("content/" + mistake.File + ":2: " + mistake.Message));
    EXPECT_THAT(Build(), expected);
    EXPECT_THAT(Build(), expected) << "A step that failed must not count as done";
    // Otherwise a later case in another file would report this mistake too.
    fs::remove(_folders.Source / mistake.File);
  }
}

}  // namespace
}  // namespace content
