#include "ads/AdLoading.h"
#include "ads/AdManager.h"
#include "ads/sdk/AdConfig.h"
#include "ads/sdk/VyAdSdk.h"
#include "ads/sdk/VySdkCallbacks.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/utils/UiUtils.h"
#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "platform/StandIn.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
 protected:
  // The filter "load" also matches loadProducts, which is not an ad, so it is taken out before the
  // tests compare names and order.
  std::vector<Json> AdLoads() {
    std::vector<Json> loads = Calls("native", "load");
    std::erase_if(loads, [](const Json& call) { return call["name"] == "loadProducts"; });
    return loads;
  }

  // Level and mode are set first because the start-up already works with them. Forgetting the
  // calls at the end keeps those of the start-up out of the test's counts.
  void BootAt(int levelIndex, const std::string& mode) {
    Do("sync lv " + std::to_string(levelIndex));
    Do("standin ads " + mode);
    Boot();
    ForgetCalls();
  }
  // Answers are kept in the order in which they arrive, not in the order of the requests.
  void AskForReward() {
    Managers::Ads->ShowRewardVideo(AdUnit::AddHeart, [this](bool ok) { answers.push_back(ok); });
  }
  /// Asks for an interstitial. Gives "shown", or the reason that the plug-in was told.
  std::string TryInterstitial() {
    ForgetCalls();
    Managers::Ads->ShowInterstitial(AdUnit::GameFinish);
    Wait(0.1);
    if (!Calls("native", "showInterstitial").empty()) return "shown";
    const auto reports = Calls("native", "reportShowAdLimitedByClient");
    // The third argument of the report is the reason. An empty string means that nothing was shown
    // and nothing was reported either.
    return reports.empty() ? "" : reports[0]["data"][2];
  }

  std::vector<bool> answers;
};

TEST_F(AdsTest, ARewardedAdStopsTimeAndPaysOnceWhenThePlayerClosesIt) {
  BootAt(3, "ask");
  AskForReward();
  Wait(1);
  EXPECT_EQ(engine::Time::Scale, 0);
  EXPECT_FALSE(IsActive("CloseAd"));
  // A second request while the first is still open is refused at once. Its false therefore comes
  // before the true of the first request, which arrives after CloseAd is tapped.
  AskForReward();
  EXPECT_THAT(answers, ElementsAre(false));

  Do("until CloseAd\ntap CloseAd\nwait 1");
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(engine::Time::Scale, 1);
  Do("expect state /prefs/Ad_TotalRvView 1");
  EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(AdsTest, WithoutFillThePlayerIsToldAfterEightSecondsAndMayAskAgain) {
  BootAt(3, "no-fill");
  AskForReward();
  // At 7.5 seconds the limit of eight has not passed, so the overlay is still up and the callback
  // has not run.
  Wait(7.5);
  EXPECT_TRUE(IsActive("@AdLoading") && answers.empty());
  Do("until @Tovu_Toast 1\ngone @AdLoading 1\nstandin ads fill");
  AskForReward();
  Wait(2);
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(AdsTest, AFailedShowAnswersFalseAndARequestFromInsideAnAnswerIsKept) {
  BootAt(3, "fail");
  // The callback asks again while the failure is still being delivered. If the manager cleared its
  // pending request after the callback instead of before it, the new request would be lost and the
  // answers would end at the first false.
  Managers::Ads->ShowRewardVideo(AdUnit::AddHeart, [this](bool ok) {
    answers.push_back(ok);
    platform::GetStandIn("ads").SetMode("fill");
    AskForReward();
  });
  Wait(3);
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(engine::Time::Scale, 1);
}

TEST_F(AdsTest, InterstitialsObeyTheFirstLevelTheIntervalAndThePurchase) {
  BootAt(5, "fill");
  EXPECT_EQ(TryInterstitial(), "Not reached the first game level");
  Managers::UserData->SetCurrentPuzzleIndex(6);
  EXPECT_EQ(TryInterstitial(), "shown");
  // The 58 seconds and the short waits stay below the interval, and 3 more seconds pass it. The
  // refused attempt in between does not start the interval again.
  Do("away 58");
  EXPECT_EQ(TryInterstitial(), "Not reached the time limit");
  Do("away 3");
  EXPECT_EQ(TryInterstitial(), "shown");

  // A hundred seconds rule out the interval as the reason, so the empty result comes from the
  // purchase: no ad and no report. Rewarded ads still pay.
  Do("away 100");
  Managers::UserData->SetIsRemoveAds(true);
  Managers::Ads->OnRemoveAdsPurChased();
  EXPECT_EQ(TryInterstitial(), "");
  AskForReward();
  Wait(1);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsTest, TheBannerLoadsFirstOnThePlatformThatThePlugInNames) {
  Do("setting ad_plugin_remote {\"ad_md_style\":1}\nstandin ads fill\nsync lv 3");
  Boot();
  std::vector<std::string> loads;
  for (const Json& call : AdLoads()) {
    loads.push_back(call["name"]);
    EXPECT_THAT(call["data"][0].get<std::string>(), testing::StartsWith("ca-app-pub-"));
  }
  // ElementsAre also checks the order, so the banner has to be requested before the other two.
  EXPECT_THAT(loads, ElementsAre("loadBanner", "loadInterstitial", "loadRv"));
  EXPECT_EQ(Calls("native", "setUserId").size(), 1);

  Managers::Ads->ShowBanner();
  EXPECT_TRUE(IsActive("TestBanner"));
  // Once the banner is disabled, a further ShowBanner must not bring it back.
  Managers::Ads->EnableBanner(false);
  Managers::Ads->ShowBanner();
  EXPECT_FALSE(IsActive("TestBanner") || Managers::Ads->IsBannerShowing());
}

TEST_F(AdsTest, StartUpWaitsForTheConsentDialog) {
  // Ten seconds with the dialog open leave the game on the splash scene. Refusing is enough to let
  // the start go on.
  Do("sync lv 3\nstandin ads consent\nstart\nuntil AdConsent\nwait 10");
  EXPECT_TRUE(IsActive("@SplashScene"));
  Do("tap Refuse\nready");
}

TEST_F(AdsTest, StrayMessagesChangeNothing) {
  BootAt(3, "fill");
  // A real ad id makes the close message well formed, but it arrives twice while no ad is open.
  const std::string id = VySdk::AdConfig::GetAdData(VySdk::AdType::RewardedVideo::MainRewarded)->Id;
  const std::string closed = R"({"type":"OnRvClosedCallback","ad_id":")" + id + "\"}";
  // The list mixes broken JSON, wrong kinds, a type in the wrong case, a missing id, an amount far
  // beyond an int, and valid messages at the wrong time. Each goes to both receivers. The single
  // true afterwards shows that no state was left behind.
  for (const std::string message :
       {"", "null", "[1]", "{", R"({"type":null})", R"({"type":"onRvClosedCallback"})",
        R"({"type":"OnRvClosedCallback"})", R"({"type":"OnRvLoadFailedCallback","ad_id":42})",
        R"({"type":"OnRvRewardedCallback","ad_id":"x","reward_label":"y","reward_amount":1e99})", closed.c_str(),
        closed.c_str(), R"({"type":"OnSdkInitializedCallback"})"}) {
    Do("native VySdkCallbacks OnVyCallback " + message);
    Do("native VortelaAdCallBridge InhouseAdEvent " + message);
  }
  Wait(1);
  AskForReward();
  Wait(1);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsTest, ARewardAmountIsAnyWholeNumberOfThirtyTwoBits) {
  BootAt(3, "fill");
  std::vector<int> amounts;
  const engine::Tracked listener;
  VySdk::VySdkCallbacks::Rv::OnRvAdRewardedCallback.Add(
      &listener, [&](const std::string&, const std::string&, int amount) { amounts.push_back(amount); });
  // 5.0 and 1e2 are whole numbers and count as 5 and 100. 2147483648 is one more than an int
  // holds, so it gives -1, as do the fraction, the text and null. The message is still delivered
  // in those cases.
  for (const char* amount : {"5", "5.0", "1e2", "-2147483648", "2147483648", "2.5", "\"5\"", "null"}) {
    Do(fmt::format(R"(native VySdkCallbacks OnVyCallback {{"type":"OnRvRewardedCallback","ad_id":"x",)"
                   R"("reward_label":"coins","reward_amount":{}}})",
                   amount));
  }
  Wait(0.1);
  EXPECT_THAT(amounts, ElementsAre(5, 5, 100, std::numeric_limits<int>::min(), -1, -1, -1, -1));
}

TEST_F(AdsTest, TheOpenAdQuestionIsAnsweredByTheFirstRuleThatHolds) {
  BootAt(5, "fill");
  // The flag is set from the start, yet level 5 gives 4, so the rule behind 4 comes earlier. Level
  // 6 then gives 6 once and 0 the next time, so the cause of the 6 lasts for one question.
  Managers::Ads->IsJumpToStoreToRate = true;
  std::vector<int> codes;
  for (const int levelIndex : {5, 6, 6}) {
    Managers::UserData->SetCurrentPuzzleIndex(levelIndex);
    Do("native VortelaAdCallBridge CheckOpenAdRestriction\nwait 0.1");
  }
  for (const Json& call : Calls("native", "setIntResult")) codes.push_back(call["data"][0]);
  EXPECT_THAT(codes, ElementsAre(4, 6, 0));
}

TEST_F(AdsTest, ARevenueThresholdIsReportedOnce) {
  Do("remote top30_ad_revenue_within_3days 0.015");
  BootAt(3, "fill");
  std::vector<size_t> reports;
  for (int ad = 0; ad < 3; ++ad) {
    AskForReward();
    Wait(1);
    // The calls are not forgotten between the ads, so this is a running count. The first ad stays
    // below 0.015, the second brings the sum over it, and the third must not report again.
    reports.push_back(Calls("event", "_ad_revenue_within_3days").size());
  }
  EXPECT_THAT(reports, ElementsAre(0, 1, 1));
}

TEST_F(AdsTest, AClosingOverlayIsNotHandedOutAgain) {
  BootAt(3, "fill");
  const auto first = AdLoading::Show();
  EXPECT_EQ(AdLoading::Show(), first);
  // Dismiss only begins the closing. Show must make a new overlay here, or the caller would hold
  // one that is about to vanish. After a second the first reference reads as empty.
  AdLoading::Dismiss();
  const auto second = AdLoading::Show();
  Wait(1);
  EXPECT_TRUE(!first && second && AdLoading::Instance() == second);
}

TEST_F(AdsTest, TheBannerStaysWithinTheRoomThatScreensKeepForIt) {
  BootAt(3, "fill");
  Managers::Ads->ShowBanner();
  // A phone, a taller phone and a 4:3 tablet, since the safe area depends on the shape of the
  // screen. The wait lets the layout follow the new size.
  for (const auto& [width, height] : {std::pair(750, 1334), {1080, 2400}, {1536, 2048}}) {
    engine::Screen::SetSize(width, height);
    Wait(0.1);
    const engine::ObjectRef card = drive::RequireTarget("TestBanner")->Child(0);
    EXPECT_LE(card->AnchoredPosition.y + card->Size().y, UiUtils::GetSafeBottom()) << width;
  }
}

TEST_F(AdsTest, WithAdsRemovedOnlyRewardedAdsAreLoaded) {
  Do("pref IsRemoveAds 1\nstandin ads fill\nsync lv 3");
  Boot();
  const auto loads = AdLoads();
  ASSERT_EQ(loads.size(), 1);
  EXPECT_EQ(loads[0]["name"], "loadRv");
}

TEST_F(AdsTest, APlugInThatNeverStartsIsReportedAndTheRequestFails) {
  // Level 6 is high enough for interstitials, so the level cannot be what stops the first request.
  // The wait of 8.5 seconds goes past the limit of eight for the rewarded one.
  BootAt(6, "silent");
  Managers::Ads->ShowInterstitial(AdUnit::GameFinish);
  AskForReward();
  Wait(8.5);
  EXPECT_THAT(answers, ElementsAre(false));
  const auto reports = Calls("native", "trackEvent");
  ASSERT_EQ(reports.size(), 2);
  EXPECT_EQ(reports[1]["data"][1]["Placement"], "AddHeart");
  EXPECT_EQ(reports[1]["data"][1]["Limitation"], "VySdk init fail");
}

}  // namespace
