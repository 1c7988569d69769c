/*
 * Checks the smaller platform services: native messages, background work, digests, Base64, time
 * zones, random ranges and locale names. Tests that need a running platform or its folder use the
 * fixture; the others work on plain objects and functions. Where a result is delivered later, the
 * test runs the frames itself, so it can tell when and on which thread the delivery happens.
 */
#include <set>

#include "platform/Hashes.h"
#include "platform/NativeBridge.h"
#include "platform/RandomSource.h"
#include "platform/Threads.h"
#include "platform/WallClock.h"
#include "platform/desktop/Desktop.h"
#include "tests/platform/PlatformTest.h"

namespace platform {
namespace {

using Services = PlatformTest;

TEST_F(Services, ANativeMessageNeverArrivesInsideItsCall) {
  std::vector<std::string> heard;
  Native().OnMessage("Shop", "OnPaid").Add([&](const std::string& text) { heard.push_back(text); });
  Native().Define("Till", "pay", [](const Json& arguments) {
    // Sent first but with a delay of 1, so it must arrive after the message sent below without
    // one.
    Native().Send("Shop", "OnPaid", "late", 1);
    Native().Send("Shop", "OnPaid", arguments.at(0));
    return arguments.at(1).get<int>() * 2;
  });

  EXPECT_EQ(Native().Call<int>("Till", "pay", "coins", 21), 42);
  EXPECT_TRUE(heard.empty());
  // No time passes in this frame, which is enough for the undelayed message only.
  Frame();
  EXPECT_THAT(heard, testing::ElementsAre("coins"));
  Frame(1);
  EXPECT_THAT(heard, testing::ElementsAre("coins", "late"));
  EXPECT_THROW(Native().Call("Till", "refund"), NativeError);
}

TEST_F(Services, BackgroundWorkReportsItsFailureOnTheMainThread) {
  // Both start as the id of no thread, so the wait below cannot end before the failure has been
  // reported.
  std::thread::id worker;
  std::thread::id reporter;
  RunInBackground(
      [&] {
        worker = std::this_thread::get_id();
        throw std::runtime_error("no");
      },
      [&](std::exception_ptr failure) {
        EXPECT_TRUE(failure);
        reporter = std::this_thread::get_id();
      });
  RunUntil([&] { return reporter == std::this_thread::get_id(); });
  EXPECT_NE(worker, reporter);
}

TEST_F(Services, DigestsMatchTheKnownAnswers) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToBase64(Md5("")), "1B2M2Y8AsgTpgAmY7PhCfg==");
  Overwrite("long", std::string(10'000, 'x'));
  EXPECT_EQ(Md5OfFile(Home() / "long"), Md5(std::string(10'000, 'x')));
  EXPECT_THROW(Md5OfFile(Home() / "missing"), std::system_error);
}

TEST(Base64, ReadsWhatItWritesAndNothingElse) {
  // The lengths 0 to 3 cover no padding, two signs, one sign and none again; the last text holds
  // bytes that are not valid UTF-8.
  for (const std::string bytes : {"", "a", "ab", "abc", "\xff\xfe\x01\x02"})
    EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  // These have a wrong length, padding before data, too much padding, a foreign character, padding
  // alone, and a good group followed by characters outside the standard alphabet.
  for (const char* text : {"a", "YQ=a", "Y===", "Y!==", "====", "YWJj----"})
    EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(Clock, KnowsDaylightSavingOnBothHalvesOfTheGlobe) {
  constexpr int64_t JULY = 1782864000;  // 2026-07-01 00:00:00 UTC
  constexpr int HOUR = 3600;
  WallClock clock;
  clock.Freeze(JULY);
  // July is summer in Berlin, 7200 seconds ahead against 3600 as standard, but winter in Sydney,
  // where both values are 10 hours.
  for (const auto& [zone, now, standard] : {std::tuple{"Europe/Berlin", 2 * HOUR, HOUR},
                                            {"Australia/Sydney", 10 * HOUR, 10 * HOUR},
                                            {"America/New_York", -4 * HOUR, -5 * HOUR},
                                            {"UTC", 0, 0}}) {
    clock.SetZone(zone);
    EXPECT_EQ(clock.ZoneName(), zone);
    EXPECT_EQ(clock.UtcOffset(JULY), now);
    EXPECT_EQ(clock.StandardUtcOffset(), standard);
    EXPECT_EQ(clock.LocalToUnix(JULY + now), JULY);
  }
  EXPECT_THROW(clock.SetZone("Mars/Olympus"), std::invalid_argument);
}

TEST(Random, CoversItsRangeAndNoMore) {
  RandomSource random(1);
  std::set<int> seen;
  // 200 draws from four values make it practically certain that each one turns up; the upper bound
  // 3 is excluded.
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
  // An empty range gives its lower bound.
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Locale, GivesLanguageAndRegion) {
  // The encoding and the modifier after the @ are dropped, a script such as Hant is not taken for
  // a region, and the C locale counts as English.
  for (const auto& [locale, language, region] : {std::tuple{"pt_BR.UTF-8", "pt-BR", "BR"},
                                                 {"de_DE@euro", "de-DE", "DE"},
                                                 {"zh-Hant", "zh-Hant", ""},
                                                 {"C.UTF-8", "en", ""}}) {
    DeviceProfile device{.Region = ""};
    SetLocale(device, locale);
    EXPECT_EQ(device.Language, language);
    EXPECT_EQ(device.Region, region);
  }
}

}  // namespace
}  // namespace platform
