/*
 * Plays through the game's rating panels and the framework's, from the star tapped to the event
 * logged and the feedback sent. Five stars lead to the store and three to a form, whose text goes
 * out by two routes, "/feedbackinsert" and "/api/feedback"; the tests block one or both. Taps sent
 * through `Do` come without the pause of `Tap`, so that further taps follow before the panel has
 * had time to settle.
 */
#include "ads/AdManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "settings/rate/RateForm.h"
#include "tests/settings/SettingsTest.h"

using testing::SizeIs;

namespace {

using RateTest = SettingsTest;

TEST_F(RateTest, FiveStarsLeadToTheStoreOnce) {
  Open("RateUsPanel");
  Do("tap star5");
  Try("tap star5");
  Try("tap star2");
  Wait(0.5);
  ASSERT_EQ(Logged("Rate_submit"), 1);
  EXPECT_EQ(Calls("event", "Rate_submit")[0]["data"]["star"], 5);
  EXPECT_FALSE(Managers::UserData->RateUsEnabled());
  EXPECT_TRUE(Managers::Ads->IsJumpToStoreToRate);
  EXPECT_FALSE(IsActive("@RateForm"));
  Tap("ReviewSheet/Sheet/OkBtn");
  EXPECT_FALSE(IsActive("ReviewSheet"));
}

TEST_F(RateTest, ClosingAsksAgainAnotherTime) {
  Open("RateUsPanel");
  Do("tap PopupCommon/CloseBtn");
  Try("tap star5");
  Wait(0.5);
  EXPECT_EQ(Logged("Rate_close"), 1);
  EXPECT_TRUE(Managers::UserData->RateUsEnabled());
}

TEST_F(RateTest, FewerStarsOpenOneFormAndOneUploadIsEnough) {
  Open("RateUsPanel");
  Do("tap star3");
  // The path names the first panel's star, as the form that opens has stars of its own.
  Try("tap @RateUsPanel/PopupCommon/RateStar/star1");
  Wait(0.5);
  EXPECT_THAT(engine::Scene::FindAll<RateForm>(), SizeIs(1));
  Tap("star3");
  EXPECT_EQ(Text("PopupCommon/Title"), "Thank you!");
  Tap("star2");
  EXPECT_EQ(Text("PopupCommon/Title"), "We're sorry!");

  Fill("Input", "Too hard");
  // One route fails while the other delivers, which counts as a success.
  Do("serve POST /feedbackinsert 500");
  Tap("SubmitBtn");
  EXPECT_EQ(Calls("http", "POST /api/feedback").at(0)["data"].dump(), R"({"star":2,"content":"Too hard"})");
  EXPECT_EQ(Logged("Feedback_submit_success"), 1);
  Tap("BtnPlay");
  Do("expect state /panels []");
}

TEST_F(RateTest, TwoFailedUploadsAreNotThankedFor) {
  Open("RateUsFeedbackPanel");
  Do("serve POST /feedbackinsert 0\nserve POST /api/feedback 0");
  Tap("SubmitBtn");
  ExpectToast("No connection");
  Do("expect state /panels []");
  EXPECT_EQ(Logged("Feedback_submit_fail"), 1);
  EXPECT_FALSE(Managers::UserData->RateUsEnabled());
}

TEST_F(RateTest, TheTextComesBackIntoViewWhenItShrinks) {
  for (const char* screen : {"RateUsFeedbackPanel", "RateFeedbackPanel"}) {
    SCOPED_TRACE(screen);
    Open(screen);
    const engine::ObjectRef label = Topmost<engine::InputField>()->Label->Object();
    Fill("Input", std::string(150, 'm'));
    // The 150 letters wrap to more than three lines of 40 and scroll the label up; two letters fit
    // one line, and the offset must return to 0 or they would stay out of view.
    EXPECT_GT(label->Size().y, 120);
    EXPECT_GT(label->AnchoredPosition.y, 0);
    Do("erase\ntype ok");
    EXPECT_EQ(label->Size().y, 40);
    EXPECT_EQ(label->AnchoredPosition.y, 0);
  }
}

TEST_F(RateTest, TheFrameworkIsSorryForThreeStarsAndTellsAFailure) {
  Open("RatePanel");
  // Here three stars are met with regret, while the game's own form thanks for them.
  Tap("star3");
  EXPECT_EQ(Text("Bg/Title"), "We're sorry!");
  Do("serve POST /feedbackinsert 0\nserve POST /api/feedback 0");
  Tap("SubmitBtn");
  EXPECT_EQ(Calls("event", "Rate_submit").at(0)["data"]["star"], 3);
  EXPECT_EQ(Text("@RateResultPanel/SafeArea/Bg/Title"), "Oops!");
  Tap("OkButton");
  Do("expect state /panels []");
}

TEST_F(RateTest, RightToLeftTheFirstStarIsTheFifth) {
  // The row is mirrored, so the star named first counts as 6 - 1 = 5. The language is set before
  // `Open` boots the game.
  Options().Language = "ar";
  Open("RateUsPanel");
  Tap("star1");
  EXPECT_EQ(Calls("event", "Rate_submit").at(0)["data"]["star"], 5);
}

}  // namespace
