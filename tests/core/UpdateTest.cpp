/*
 * Covers the two ways an update is offered: a notice from the server and a version from the store.
 * The fixture's helpers script the answer and then boot to the home page, because the check runs
 * on the way there. Tests about remembered choices do this twice, with the first launch inside
 * EarlierRun.
 */
#include "core/Managers.h"
#include "core/device/DeviceUtils.h"
#include "core/updates/InstallPanel.h"
#include "core/updates/StoreUpdateManager.h"
#include "engine/ui/Button.h"
#include "tests/core/CoreTest.h"

namespace {

constexpr const char* SKIPPABLE = R"({"id":4,"title":"New","msg":"Hi","buttons":[{"title":"Skip","action":"skip"}]})";

class UpdateTest : public CoreTest {
 protected:
  // The notice is pasted in as raw JSON, so broken ones can be served too. The answer has to be
  // queued before the boot that asks for it.
  bool ShowsNotice(const std::string& notice) {
    Do(R"(serve GET checkUpdate?language=en 200 {"result":)" + notice + "}");
    BootToHome();
    return IsActive("@UpdateDialog");
  }

  void BootWithStoreVersion(int code) {
    Do("remote In_app_updates 1\nstandin update version " + std::to_string(code));
    BootToHome();
  }
};

TEST_F(UpdateTest, ASkippedNoticeStaysAway) {
  EarlierRun([&] {
    EXPECT_TRUE(ShowsNotice(SKIPPABLE));
    Do("tap @UpdateDialog/SafeArea/Bg/UpdateBtn\ngone @UpdateDialog");
  });
  EXPECT_FALSE(ShowsNotice(SKIPPABLE));
}

TEST_F(UpdateTest, AMalformedNoticeIsDropped) {
  // Each notice breaks one rule: a title that is a number, no button list, a button that is not an
  // object, no id. Each gets a launch of its own.
  for (const char* notice :
       {R"({"id":1,"title":7,"msg":"","buttons":[]})", R"({"id":1,"title":"","msg":""})",
        R"({"id":1,"title":"","msg":"","buttons":[3]})", R"({"title":"","msg":"","buttons":[]})"}) {
    EarlierRun([&] { EXPECT_FALSE(ShowsNotice(notice)) << notice; });
  }
}

TEST_F(UpdateTest, ANoticeWithoutButtonsCannotBeDismissed) {
  // Asserted, because the next line dereferences the dialog.
  ASSERT_TRUE(ShowsNotice(R"({"id":1,"title":"Update","msg":"Required","buttons":[]})"));
  EXPECT_FALSE(drive::FindTarget("@UpdateDialog")->GetInChildren<engine::Button>());
}

TEST_F(UpdateTest, OnlyWebAndStoreAddressesAreOpened) {
  Driver();
  // The last two pass: the scheme is compared without regard to case, and market addresses count
  // as the store's.
  for (const char* url : {"file:///etc/passwd", "--help", "mailto:a@b.c", "HTTPS://a.example", "market://details"}) {
    DeviceUtils::OpenUrl(url);
  }
  EXPECT_EQ(Calls("url").size(), 2);
}

TEST_F(UpdateTest, AStoreVersionIsDownloadedOnceAndThenOffered) {
  EarlierRun([&] {
    BootWithStoreVersion(2);
    Until([] { return Managers::StoreUpdate->IsDownloadReady; });
    // The panel may already have come up by itself, so it is opened by hand only if it has not.
    if (!InstallPanel::HasShowedThisLaunch) InstallPanel::Show();
    Do("wait 1\ntap @InstallPanel/Bg/UpdateBtn\ngone @InstallPanel");
    EXPECT_EQ(Calls("native", "completeUpdate").size(), 1);
  });
  // The same version is looked up again, but no second download starts.
  BootWithStoreVersion(2);
  EXPECT_EQ(Calls("native", "getAppUpdateInfo").size(), 1);
  EXPECT_THAT(Calls("native", "startUpdate"), testing::IsEmpty());
}

}  // namespace
