/*
 * Checks how marked-up text is parsed and laid out: shrinking, breaking and cutting, the choice of
 * fonts by language, and carets and links in both reading directions. Widths are mostly derived
 * from a measurement of the same text, so the expectations hold without knowing the measures of a
 * font. Offsets are bytes into the plain text that is left once the tags are out.
 */
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

TEST(RichTextTest, TakesOutOnlyItsOwnTags) {
  // A tag disappears only if it is known and its value makes sense; other angle brackets stay as
  // text. Stray closing tags go too, an invalid byte becomes U+FFFD, and escaped text comes
  // through Parse unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"<b>a</b><color=#ff0000>b</color><size=50%>c</size>", "abc"},
      {"1 < 2 > 0 <x> <b", "1 < 2 > 0 <x> <b"},
      {"<color=nonsense>a<size=nan>", "<color=nonsense>a<size=nan>"},
      {"</b></link>a<br>b", "a\nb"},
      {"a\xff", "a\uFFFD"},
      {"<b>" + RichText::Escape("</b><lt><size=900>") + "</b>", "</b><lt><size=900>"},
  };
  for (const auto& [source, shown] : cases) EXPECT_EQ(RichText::Parse(source, 36).Plain, shown);
}

TEST(TextLayoutTest, ShrinksThenCutsThenOverflows) {
  const char* text = "A rather long title";
  TextFormat format{.FontSize = 40, .Wrap = false, .MinFontSize = 20};
  const Vec2 natural = TextLayout::Measure(text, format, std::nullopt);
  EXPECT_EQ(TextLayout(text, format, natural).FontSize(), 40);

  // Three quarters of the natural width call for three quarters of the size, 40 * 0.75 = 30, which
  // is still above the minimum of 20.
  const TextLayout shrunk(text, format, {natural.x * 0.75f, 50});
  EXPECT_NEAR(shrunk.FontSize(), 30, 0.6);
  EXPECT_FALSE(shrunk.Overflows());

  // A quarter of the width would need size 10, below the minimum, so the text overflows until an
  // ellipsis may cut it.
  const Vec2 tiny(natural.x / 4, 50);
  EXPECT_TRUE(TextLayout(text, format, tiny).Overflows());
  format.Ellipsis = true;
  EXPECT_FALSE(TextLayout(text, format, tiny).Overflows());
}

TEST(TextLayoutTest, AWordShrinksBeforeItIsBroken) {
  const TextFormat format{.FontSize = 40};
  const float width = TextLayout::Measure("Einstellungen", format, std::nullopt).x;
  EXPECT_EQ(TextLayout("Einstellungen", format, {width * 0.8f, 200}).LineCount(), 1);
}

TEST(TextLayoutTest, EastAsianTextsLeaveNoScrapOnTheirLastLine) {
  const TextFormat format{.Align = TextAlign::Left, .AutoSize = false};
  const std::pair<std::string, std::string> cases[] = {{"이길 때마다 게이지가 ", "차요"}, {"每次获胜都会", "增加进度"}};
  for (const auto& [first, last] : cases) {
    // Ten units too narrow for one line, so filling the first line to the brim would leave a mere
    // scrap. The break must come earlier, which puts the caret at the start of the second part at
    // X 0.
    const float width = TextLayout::Measure(first + last, format, std::nullopt).x;
    const TextLayout layout(first + last, format, {width - 10, 200});
    EXPECT_EQ(layout.LineCount(), 2) << last;
    EXPECT_EQ(layout.CaretAt(first.size()).X, 0) << last;
  }
}

TEST(TextLayoutTest, ChineseJapaneseAndKoreanEachDrawTheirOwnForms) {
  // The same character is written a little differently in each of them. A layout keeps its fonts alive.
  std::vector<std::unique_ptr<TextLayout>> layouts;
  // Fonts are told apart by address, which works only while all of them are alive: a freed address
  // could be used again and make two forms look like one.
  std::set<std::pair<const void*, uint32_t>> forms;
  for (const char* language : {"ja", "zh-Hans", "zh-Hant", "ko"}) {
    Fonts::SetLanguage(language);
    layouts.push_back(std::make_unique<TextLayout>("\u76F4", TextFormat{}, Vec2(600, 100)));
    ASSERT_EQ(layouts.back()->Glyphs().size(), 1u) << language;
    forms.emplace(layouts.back()->Glyphs().front().Font, layouts.back()->Glyphs().front().Id);
  }
  // The language is shared by all layouts, so it is set back for the tests that follow.
  Fonts::SetLanguage("en");
  EXPECT_EQ(forms.size(), 4u);
}

TEST(TextLayoutTest, EveryScriptHasItsGlyphs) {
  for (const char* text :
       {"Żółć Việt", "Привет", "Γειά", "مرحبا", "שלום", "สวัสดี", "नमस्ते", "你好", "안녕", "こんにちは", "🙂"}) {
    EXPECT_TRUE(TextLayout(text, {}, {600, 100}).MissingCharacters().empty()) << text;
  }
  // This private use character has no glyph, while the letter before it does, so exactly one is
  // missing.
  EXPECT_EQ(TextLayout("a\U0010FF00", {}, {600, 100}).MissingCharacters().size(), 1u);
}

TEST(TextLayoutTest, CaretsAndLinksFollowTheReadingDirection) {
  const TextLayout latin("see <link=\"terms\">this</link> now", {}, {600, 100});
  EXPECT_LT(latin.CaretAt(0).X, latin.CaretAt(4).X);
  // The four characters of "see " come first, so offset 6 lies inside the link and offset 1 before
  // it.
  EXPECT_EQ(latin.OffsetAt(latin.CaretAt(6).Center()), 6u);
  EXPECT_EQ(latin.LinkAt(latin.CaretAt(6).Center()), "terms");
  EXPECT_EQ(latin.LinkAt(latin.CaretAt(1).Center()), std::nullopt);

  const TextLayout hebrew("שלום", {}, {600, 100});
  // Each Hebrew letter takes two bytes, so offset 4 is the third letter, to the left of the first.
  EXPECT_GT(hebrew.CaretAt(0).X, hebrew.CaretAt(4).X);
  // The letter is one byte and its combining accent two, and the caret must pass both in a single
  // step to 3.
  EXPECT_EQ(TextLayout("e\u0301x", {}, {600, 100}).StepCaret(0, true), 3u);
}

TEST(TextLayoutTest, OnlyATextWithRightToLeftLettersRunsFromTheRight) {
  TextFormat format;
  format.RightToLeft = true;
  const auto startsOnTheLeft = [&](std::string_view text) {
    const TextLayout layout(text, format, {400, 100});
    // Looks at the last character as well as the end, because closing punctuation is what jumps to
    // the left when a Latin text is wrongly run from the right.
    return layout.CaretAt(0).X < layout.CaretAt(text.size() - 1).X &&
           layout.CaretAt(0).X < layout.CaretAt(text.size()).X;
  };
  EXPECT_TRUE(startsOnTheLeft("Oops!"));
  EXPECT_FALSE(startsOnTheLeft("OK \u05e9\u05dc\u05d5\u05dd!"));
}

}  // namespace
}  // namespace engine
