/*
 * Checks where events go and which counters, milestones, remote values and push data stand behind
 * them. An event is passed to several destinations, each with its own filter, and the tests read
 * these from the recorded native calls. The in-house log works through two files instead:
 * vortela_events.bytes collects events, and vortela_events_reporting.bytes holds the pack under
 * delivery until the server has accepted it. Tests that span a restart use EarlierRun for the
 * first run and Start for the second.
 */
#include "backend/analytics/AnalyticsManager.h"
#include "backend/analytics/AttributionTokens.h"
#include "backend/analytics/IapLogInfo.h"
#include "backend/analytics/UAEventReporter.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/cloud/PushManager.h"
#include "backend/data/UserDataManager.h"
#include "tests/backend/BackendTest.h"

namespace {

using testing::ElementsAre;

class AnalyticsTest : public BackendTest {
 protected:
  /// Unregistered, so that the in-house log keeps what it gets.
  void StartUnregistered() {
    Do("serve POST user/register 0");
    Start();
  }
  // A missing file reads as null, and looking up a key in it gives null again, whose size is 0. No
  // wait is needed between logging and counting, because an event is in the file when LogEvent
  // returns.
  static size_t Cached() { return Stored("vortela_events.bytes")["events"].size(); }
  static AnalyticsManager& Analytics() { return *Managers::Analytics; }
};

TEST_F(AnalyticsTest, EachDestinationHasItsFilter) {
  StartUnregistered();
  // The numbers tell how many calls or cached events a name causes at each destination.
  // Stage_clear_10 goes to attribution and social, Stage_clear_125 to social alone. The two
  // spellings of the click event show that the in-house filter is sensitive to case.
  const struct {
    const char* Name;
    size_t Attribution, Social, InHouse;
  } cases[] = {{"Game_enter", 0, 0, 1},  {"Stage_clear_10", 1, 1, 0},     {"Stage_clear_125", 0, 1, 0},
               {"buy_success", 1, 0, 0}, {"Notification_click", 0, 0, 1}, {"notification_click", 0, 0, 0}};
  for (const auto& [name, attribution, social, inHouse] : cases) {
    ForgetCalls();
    const size_t cachedBefore = Cached();
    Analytics().LogEvent(name, {{"lv", 3}, {"hard", true}});
    EXPECT_EQ(Calls("event", name).size(), 1) << name;
    // The flag "hard" does not reach the cloud: the number is passed on and the boolean left out.
    EXPECT_EQ(Calls("native", "cloud.event").at(0)["data"]["params"], Json({{"lv", 3}})) << name;
    EXPECT_EQ(Calls("native", "attribution.event").size(), attribution) << name;
    EXPECT_EQ(Calls("native", "social.event").size(), social) << name;
    EXPECT_EQ(Cached() - cachedBefore, inHouse) << name;
  }
}

TEST_F(AnalyticsTest, APurchaseIsReportedInBothCurrencies) {
  Start();
  ForgetCalls();
  // The same purchase has two prices. The event carries 300 in the local currency, the cloud gets
  // 1.99 as its value, and attribution gets the local currency together with a token instead of
  // the event's name. The dots of the product id become underscores in buy_com_x_coins_1.
  Analytics().LogIapSuccessEvent({300, "JPY", 1.99, "com.x.coins_1", ProductType::Consumable, "Shop", "PROD"});
  EXPECT_THAT(Events(""), ElementsAre("buy_success", "IAP_success", "buy_com_x_coins_1"));
  EXPECT_EQ(Calls("event").at(0)["data"]["value"], 300);
  EXPECT_EQ(Calls("native", "cloud.event").at(0)["data"]["params"]["value"], 1.99);
  const std::vector<Json> revenue = Calls("native", "attribution.event");
  ASSERT_EQ(revenue.size(), 1);
  EXPECT_EQ(revenue[0]["data"]["event"], *AttributionTokens::Get("buy_success"));
  EXPECT_EQ(revenue[0]["data"]["currency"], "JPY");
}

TEST_F(AnalyticsTest, AFullPackIsStillSentAndResentUntilItIsDelivered) {
  StartUnregistered();
  // 105 events are more than a pack takes. It stops at 101 and drops the rest.
  for (int i = 0; i < 105; ++i) Analytics().LogEvent("Game_tick");
  EXPECT_EQ(Cached(), 101);

  Managers::Account->SignInAnonymously();
  // The wait lets the registration end before the failure is set up, so that the 500 meets the
  // first pack.
  Do("wait 0.1\nserve POST /event 500");
  // Each new event sets off an attempt to send. The first gets the 500 and the second sends the
  // same pack under the same uuid. Once that is accepted, the reporting file is gone.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Analytics().LogEvent("Game_tick");
    Wait(0.1);
  }
  const std::vector<Json> sent = Calls("http", "/event");
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(sent[1]["data"]["events"].size(), 101);
  EXPECT_EQ(sent[1]["data"]["uuid"], sent[0]["data"]["uuid"]);
  EXPECT_TRUE(Stored("vortela_events_reporting.bytes").is_null());
}

TEST_F(AnalyticsTest, AWaitingPackIsSentAtStartAndABrokenOneIsDropped) {
  // The earlier run leaves a registered account behind, so the next start is able to send.
  EarlierRun([&] { Start(); });
  Driver();
  // The events are a number where a list belongs, and the start has to survive that. The file must
  // be written before Start, which reads it.
  platform::Files().Write("vortela_events.bytes", R"({"events": 3})");
  platform::Files().Write("vortela_events_reporting.bytes", R"({"clientTimestamp": 0, "uuid": "u",
      "events": [{"cliVer": "1", "createdAt": 1, "eventType": "Game_old", "params": null}]})");
  Start();
  EXPECT_EQ(Calls("http", "/event").at(0)["data"]["uuid"], "u");
}

TEST_F(AnalyticsTest, LaunchesCountDaysStreaksAndRetention) {
  Start();
  const UserDataManager& user = *Managers::UserData;
  // The hours count from the launch before, so the launches lie at 0, 24, 25, 73 and 193 hours.
  // The one at 25 falls on a day already counted. The gap of 48 hours skips a day and sets the
  // streak back to 1, while the longest stays 2. The longest is still 0 after the first day.
  const struct {
    int HoursLater, Days, Streak, Longest;
  } launches[] = {{0, 1, 1, 0}, {24, 2, 2, 2}, {1, 2, 2, 2}, {48, 3, 1, 2}, {120, 4, 1, 2}};
  for (const auto& [hoursLater, days, streak, longest] : launches) {
    Driver().Away(hoursLater * 3600);
    Analytics().TrackUserLaunchTime();
    EXPECT_EQ(std::tuple(user.LoginDays(), user.StreakLoginDays(), user.MaxStreakLoginDays()),
              std::tuple(days, streak, longest));
  }
  // 24 hours give day 1 and 73 hours give day 3. The last launch, at 193 hours, falls on day 8 and
  // reports nothing.
  EXPECT_THAT(Events("_retention"), ElementsAre("Day_1_retention", "Day_3_retention"));
}

TEST_F(AnalyticsTest, MilestonesFireWhenCrossed) {
  Start();
  ForgetCalls();
  UAEventReporter& reporter = UAEventReporter::Instance();
  // One call can pass several marks: 3200 lies above 949, 1590 and 3121, and all three are
  // reported.
  reporter.LogTotalPlayTime(2300, 3200);
  reporter.OnInventoryGain("coin", 4, 24);
  // The total of 30 lies beyond the mark of 24 that was already reported, so nothing more is sent.
  // The same holds for the seventeenth ad below.
  reporter.OnInventoryGain("coin", 6, 30);
  reporter.OnInventoryGain("star", 50, 50);
  reporter.OnRvShow(16);
  reporter.OnRvShow(17);
  EXPECT_THAT(Events(""), ElementsAre("play_949s_in_stage", "play_1590s_in_stage", "play_3121s_in_stage",
                                      "get_24_coins", "view_16_rvs"));
}

TEST_F(AnalyticsTest, RemoteValuesComeOfflineTooAndFallBackWhenUnreadable) {
  Options().Server = "off";
  // Each value is unusable in its own way. Text in place of a number gives the default 80, and the
  // list drops its unreadable entry and keeps 3 and 5. 4294967311 is 2^32 + 15, so simply cutting
  // it to 32 bits would pass off 15 as a real value.
  Do("remote first_interstitial 9\nremote streak_open_level \"soon\"\nremote rate_interval \"3,x,5\"\n"
     "remote booster_open_level 4294967311\nstart");
  CloudServicesManager& cloud = *Managers::CloudServices;
  Until([&] { return cloud.IsRemoteConfigReady(); }, 1);

  EXPECT_EQ(cloud.GetIntRemoteConfig("first_interstitial"), 9);
  EXPECT_EQ(cloud.GetIntRemoteConfig("streak_open_level"), 80);
  EXPECT_EQ(cloud.GetIntRemoteConfig("booster_open_level"), -1) << "too large for 32 bits: the default stands";
  EXPECT_EQ(cloud.GetIntRemoteConfig("unknown"), 0);
  EXPECT_TRUE(cloud.GetBooleanRemoteConfig("adsdk_enable_banner"));
  EXPECT_THAT(cloud.GetListIntRemoteConfig("rate_interval"), ElementsAre(3, 5));
}

TEST_F(AnalyticsTest, WithoutTheCloudTheDefaultsHold) {
  // The remote value 9 is set on purpose: reading 6 shows that the default is used and not the
  // value of a cloud that is unavailable.
  Do("standin cloud unavailable\nremote first_interstitial 9");
  Start();
  EXPECT_EQ(Managers::CloudServices->GetIntRemoteConfig("first_interstitial"), 6);
  EXPECT_EQ(Managers::CloudServices->GetStringRemoteConfig("ad_break"), "-1,10,10,8,2");
  EXPECT_FALSE(Managers::CloudServices->IsRemoteConfigReady());
}

TEST_F(AnalyticsTest, DoublePropertiesAreTruncated) {
  Start();
  // Digits are cut and not rounded: 4.99 becomes 4.9. For lt_ad_value the larger 25.9 loses its
  // whole fraction, while 12.37 keeps one digit.
  const std::tuple<const char*, double, const char*> cases[] = {{"lt_ad_value", 12.37, "12.3"},
                                                                {"lt_ad_value", 25.9, "25.0"},
                                                                {"x", 5.5, "5.5"},
                                                                {"x", -3.5, "-3.5"},
                                                                {"x", 4.99, "4.9"}};
  for (const auto& [name, value, text] : cases) {
    Analytics().SetUserProperty(name, value);
    EXPECT_EQ(Calls("native", "cloud.property").back()["data"][name], text);
  }
  EXPECT_EQ(Calls("property", "user_language").at(0)["data"], "en");
}

TEST_F(AnalyticsTest, ThePushIdentityIsSentUntilItIsAccepted) {
  EarlierRun([&] {
    // Two failures are served because one retry during the first run would otherwise be accepted.
    // The unsent state must outlast the restart, so that the second run sends the identity again.
    Do("serve POST extInfo 500\nserve POST extInfo 500");
    Start();
    EXPECT_TRUE(Managers::Push->IsDataDirty());
  });
  Start();
  EXPECT_FALSE(Managers::Push->IsDataDirty());
  EXPECT_TRUE(Managers::Push->IsCloudIdUploaded());
  EXPECT_EQ(Calls("http", "extInfo").back()["data"]["firebase_push_token"], Managers::Push->CloudPushToken());
}

TEST_F(AnalyticsTest, AnOpenedPushIsLoggedAndItsExtrasMayHoldALink) {
  Do("sync lv 3");
  Boot();
  // The extras travel as JSON text inside the JSON of the push, so they need a second parse. The
  // receipt property goes into ops_push_click without the passthrough part, and the last segment
  // of the page link becomes the token of the bonus request.
  const Json extras = {{"#ops_receipt_properties", 1}, {"passthrough_params", {{"page", "https://h/b/tok"}}}};
  Do("standin cloud push " + Json({{"taskId", "7"}, {"te_extras", extras.dump()}}).dump() + "\nwait 0.1");
  EXPECT_EQ(Calls("event", "Notification_click").at(0)["data"], Json({{"taskId", "7"}, {"sTaskId", ""}}));
  EXPECT_EQ(Calls("event", "ops_push_click").at(0)["data"], Json({{"#ops_receipt_properties", 1}}));
  EXPECT_EQ(Calls("http", "bonus/consume/tok/multiple").size(), 1);
}

TEST_F(AnalyticsTest, ThePermissionIsAskedForThreeTimesAtMost) {
  Do("standin notifications dismiss");
  Start();
  // The fourth request is also answered with false, but without a request event, so the player is
  // not asked again.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Await(Managers::Push->RequestAndroidNotificationPermission()));
  EXPECT_EQ(Events("Notification_request").size(), 3);
  // Android has asked for this permission at run time since API 33. On 32 the answer is true
  // without a dialog.
  Do("standin device api 32");
  EXPECT_TRUE(Await(Managers::Push->RequestAndroidNotificationPermission()));
}

}  // namespace
