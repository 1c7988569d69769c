/*
 * Checks how account values move between local storage and a scripted server. Tests set the
 * server's answers with Do, change values through Sync(), then compare local values, counted
 * requests or the server's own copy. StartSignedIn puts lv 5 and coin 50 on the server before
 * signing in, so those are the values a fetch brings.
 */
#include "backend/network/NetworkManager.h"
#include "tests/backend/BackendTest.h"

namespace {

class SyncTest : public BackendTest {
 protected:
  void StartSignedIn() {
    Do("sync lv 5\nsync coin 50");
    Start();
    ASSERT_EQ(SignInAs("Ada"), SignInResult::Success);
    // Requests from starting and signing in are dropped, so Uploads() counts from here.
    ForgetCalls();
  }
  nlohmann::json OnServer() { return Await(Managers::Network->GetAsync("accountData/v2")).Payload(); }
  size_t Uploads() { return Calls("http", "POST /api/accountData").size(); }
  void Upload() {
    Sync().UploadIfDirty();
    Wait(0.2);
  }
};

TEST_F(SyncTest, AnAnonymousAccountUploadsNothing) {
  Start();
  Sync().SetInt("coin", 5);
  Upload();
  EXPECT_EQ(Uploads(), 0);
}

TEST_F(SyncTest, SignOutUploadsTheLastChangesAndSignInSavesWhatComesBack) {
  StartSignedIn();
  const int64_t ada = Managers::Account->GetUserId();
  Sync().SetInt("coin", 75);
  // Upload() is not called before this, so the 75 read back below must have been sent by SignOut.
  Managers::Account->SignOut();
  Wait(0.2);
  EXPECT_EQ(Sync().GetInt("lv"), 0);
  EXPECT_NE(Managers::Account->GetUserId(), ada);

  EXPECT_EQ(SignInAs("Ada"), SignInResult::Success);
  EXPECT_EQ(Managers::Account->GetUserId(), ada);
  EXPECT_EQ(Stored("sync_data")["coin"], 75);
}

TEST_F(SyncTest, AChangeDuringAnUploadGoesWithThePeriodicCheck) {
  StartSignedIn();
  Sync().SetInt("coin", 60);
  Do("delay accountData 2");
  // The answer takes 2 seconds but Upload() waits 0.2, so the next Upload() meets a request under
  // way and sends nothing.
  Upload();
  Sync().SetInt("coin", 61);
  Upload();
  EXPECT_EQ(Uploads(), 1);
  Wait(300);
  EXPECT_EQ(OnServer()["coin"], 61);
  Upload();
  EXPECT_EQ(Uploads(), 2);
}

TEST_F(SyncTest, AnUploadThatIsOldLeadsToAFetchFirst) {
  StartSignedIn();
  Sync().SetInt("coin", 60);
  Do(R"(serve POST accountData 200 {"code": 40001001})");
  Upload();
  Do(R"(serve GET accountData 200 {"payload": {"lv": 9, "coin": 3}})");
  // With the POST refused by its body's code, this call fetches instead of posting again.
  Upload();
  EXPECT_EQ(Sync().GetInt("lv"), 9);
  EXPECT_EQ(Uploads(), 1);
}

TEST_F(SyncTest, AFailedFetchAfterABindingNeverLeadsToABlindUpload) {
  StartSignedIn();
  Managers::Account->SignOut();
  Do("serve GET accountData 500");
  EXPECT_EQ(SignInAs("Ada"), SignInResult::PartialSuccess);
  Sync().SetInt("coin", 1);
  Upload();
  EXPECT_EQ(Uploads(), 0);
  // The server's 50 has replaced the local 1: the missed fetch was made up for before anything was
  // sent.
  EXPECT_EQ(Sync().GetInt("coin"), 50);
}

TEST_F(SyncTest, AFetchThatAnswersAfterSignOutChangesNothing) {
  StartSignedIn();
  std::optional<bool> result;
  Do("delay accountData 2");
  Sync().SyncWithServer([&](bool succeeded) { result = succeeded; });
  Managers::Account->SignOut();
  Wait(3);
  // An empty optional would fail too, so the callback has to run even after sign-out.
  EXPECT_EQ(result, false);
  EXPECT_EQ(Sync().GetInt("lv"), 0);
}

TEST_F(SyncTest, GarbageFromTheServerLosesNothingAndBlocksNothing) {
  StartSignedIn();
  for (const char* garbage : {"200 <html>", "200 []", R"(200 {"payload": 4})", "0", R"(201 {"payload": {"lv": 99}})",
                              R"(200 {"payload": {"lv": 5, "coin": "lots"}})"}) {
    std::optional<bool> result;
    Do(std::string("serve GET accountData ") + garbage);
    Sync().SyncWithServer([&](bool succeeded) { result = succeeded; });
    Wait(0.2);
    EXPECT_EQ(result, false) << garbage;
    EXPECT_EQ(Sync().GetInt("coin"), 50) << garbage;
  }
  EXPECT_EQ(Calls("http", "GET /api/accountData").size(), 6);
}

TEST_F(SyncTest, ProgressMadeOfflineIsUploadedAtTheNextStart) {
  EarlierRun([&] {
    StartSignedIn();
    Driver().Network.Dead = true;
    Sync().SetInt("lv", 6);
    Upload();
  });
  // The upload failed in the earlier run, so lv 6 must outlast it and be sent by Start() alone.
  Start();
  EXPECT_EQ(OnServer()["lv"], 6);
}

}  // namespace
