/*
 * Feeds text from players, devices and servers to the parsers and checks what each does with
 * malformed input. The cases stand in tables of input and expected answer, and the input is
 * printed on failure. Some parsers skip a bad piece, others fall back to a default, and others
 * reject the whole text.
 */
#include "core/assets/ResourceUtils.h"
#include "core/device/DeviceFitData.h"
#include "core/localization/Language.h"
#include "core/utils/DictionaryExtension.h"
#include "core/utils/JsonUtils.h"
#include "core/utils/TextUtils.h"
#include "engine/text/Strings.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TextUtilsTest, ChecksOnlyTheStartOfAnEmailAddress) {
  for (const char* good :
       {"a@b.c", "first.last+tag@my-mail.example.org", "名前@例え.テスト", "a@b.c and more", "a_@_.9"}) {
    EXPECT_TRUE(TextUtils::VerifyEmailThroughRegular(good)) << good;
  }
  for (const char* bad :
       {"", " a@b.c", "a@b", "a@b.", ".a@b.c", "a..b@c.d", "a.@b.c", "a@-b.c", "a@b-.c", "a€@b.c", "\xff@b.c"}) {
    EXPECT_FALSE(TextUtils::VerifyEmailThroughRegular(bad)) << bad;
  }
  // A very long text without an at sign must give a plain no, whatever its length costs the
  // matcher.
  EXPECT_FALSE(TextUtils::VerifyEmailThroughRegular(std::string(1'000'000, 'a')));
}

TEST(TextUtilsTest, SkipsPiecesThatAreNotIntegers) {
  // Blanks around a number and a leading plus are accepted. 2147483648 is one above the largest
  // int, so it is skipped and not wrapped.
  EXPECT_THAT(TextUtils::ParseInts("5,,x, +7 ,-1,2147483648,+-3,1.5"), ElementsAre(5, 7, -1));
  EXPECT_THAT(TextUtils::ParseInts("1::2", "::"), ElementsAre(1, 2));
  EXPECT_THAT(TextUtils::ParseInts(""), IsEmpty());
}

TEST(TextUtilsTest, KeepsOnlyPrintableAscii) {
  std::string output;
  // The result says whether anything was removed: é and the tab go here, while Zoe has nothing to
  // lose and gives false.
  EXPECT_TRUE(TextUtils::TryRemoveNonAsciiCharacters("Zoé\t~", output));
  EXPECT_EQ(output, "Zo~");
  EXPECT_FALSE(TextUtils::TryRemoveNonAsciiCharacters("Zoe", output));
}

TEST(StringsTest, FillsPlaceholdersOnce) {
  // The text is filled in one pass, so the argument {0} is inserted as it is and not replaced by
  // -7. Doubled braces become single ones, and {2}, which has no argument, stays.
  EXPECT_EQ(engine::Strings::Format("{1} {0:00} {{0}} {2} {", {-7, "{0}"}), "{0} -07 {0} {2} {");
  EXPECT_EQ(ResourceUtils::Format(ResourceUtils::GOOD_IMG, 7), "Main/Sprites/Roriv/007.png");
  EXPECT_EQ(ResourceUtils::Format(ResourceUtils::GOOD_IMG, 1234), "Main/Sprites/Roriv/1234.png");
}

TEST(LanguageTest, MapsSystemLocalesToSupportedCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt"}, {"zh-TW", "zh-Hant"}, {"zh-Hant", "zh-Hant"}, {"zh", "zh-Hans"}, {"zh-Hans", "zh-Hans"},
      {"nb-NO", "no"},       {"fil", "fil"},       {"lv", "en"},           {"C", "en"},       {"", "en"}};
  for (const auto& [system, code] : cases) EXPECT_EQ(LanguageExtension::FromSystemLocale(system), code) << system;
  // The region is not stripped here as it is in FromSystemLocale, so pt-BR is unknown and becomes
  // English.
  EXPECT_EQ(LanguageExtension::ToLanguage("pt-BR"), Language::English);
  EXPECT_EQ(LanguageExtension::ToLanguage(""), Language::Latvian);
  EXPECT_EQ(LanguageExtension::GetName(Language::Unknown), "Unknow");
}

TEST(JsonTest, ParsesOnlyObjectsOfSaneDepth) {
  EXPECT_TRUE(JsonUtils::Parse("{}"));
  // The outer object is valid, so the depth of 50,000 arrays is the one reason to refuse it.
  const std::string deep = R"({"a":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
  for (const std::string& text : {std::string("[]"), std::string("{"), deep}) EXPECT_FALSE(JsonUtils::Parse(text));
}

TEST(JsonTest, GettersConvertOrAnswerTheDefault) {
  const std::pair<const char*, int> cases[] = {
      {"2.5", 2},         {"3.5", 4},    {R"("12")", 12}, {R"("abc")", -1}, {"null", 0},
      {"4294967296", -1}, {"1e300", -1}, {"true", 1},     {"[1]", -1},      {"18446744073709551615", -1}};
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(DictionaryExtension::GetInt({{"k", nlohmann::json::parse(text)}}, "k", -1), number) << text;
  }
  const nlohmann::json dict = {{"big", 4294967296}};
  EXPECT_EQ(DictionaryExtension::GetConvertedValueType<int64_t>(dict, "big"), 4294967296);
  // Get does not convert, so a number asked for as a string gives nothing.
  EXPECT_FALSE(DictionaryExtension::Get<std::string>(dict, "big"));
}

TEST(DeviceFitDataTest, OnlyTheFirstMatchingEntryCounts) {
  const auto data = DeviceFitData::Parse(R"({"DIS":[{"DM":"Pocket 7 Pro"},{"DM":"pocket","DFC":"1,2"},{"DFC":"2"}]})");
  // The first entry matches and lists no fixes, and the search ends there although pocket would
  // match too.
  EXPECT_THAT(data.FixesFor("acme pocket 7 pro"), IsEmpty());
  EXPECT_THAT(data.FixesFor("acme pocket 7"), ElementsAre(DeviceFitType::HideBanner, DeviceFitType::LowFPS));
  // The entry's name is lowered but the device's is not, so POCKET misses pocket and falls to the
  // last entry, which has no name and fits any device.
  EXPECT_THAT(data.FixesFor("POCKET"), ElementsAre(DeviceFitType::LowFPS));
  EXPECT_THAT(DeviceFitData::Parse(R"({"DIS":[7]})").DeviceInfos, IsEmpty());
}

}  // namespace
