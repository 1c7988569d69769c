/*
 * Runs registration, sign-in, profile changes and deletion against the local server, together with
 * the network rules and the nickname list. A "serve" command replaces the server's answer for one
 * request, after which the real server answers again. For this reason such a command stands right
 * before the step that it is meant for, or before Start when the start-up itself is to meet it.
 */
#include <fstream>

#include "backend/account/RandomNameService.h"
#include "backend/network/NetworkManager.h"
#include "backend/network/OnlineReleasePkg.h"
#include "core/ProjectConstants.h"
#include "platform/Hashes.h"
#include "platform/Preferences.h"
#include "platform/desktop/TemporaryFolder.h"
#include "tests/backend/BackendTest.h"

namespace {

using AccountTest = BackendTest;
using testing::ElementsAre;

TEST_F(AccountTest, GarbageAtRegistrationStillStartsAndCallersShareTheNextAttempt) {
  // Both sources of an account are unusable here: the stored one does not parse, and the reply is
  // a list instead of an object.
  Do("pref ACCOUNT \"{broken\"\nserve POST user/register 200 [1]");
  Start();
  EXPECT_TRUE(Managers::Account->IsStarted());
  EXPECT_FALSE(Managers::Account->IsRegistered());

  ForgetCalls();
  // The keys differ in case from the stored form, so reading must ignore case. The Type of 2 is
  // not taken over: the account is saved with 0.
  Do(R"(serve POST user/register 200 {"id": 7, "TOKEN": "t", "Type": 2})");
  std::vector<int> answered;
  // The product gives the caller's number for true and 0 for false, so 1, 2, 3 shows that each
  // caller got true, in order, from a single request.
  for (const int caller : {1, 2, 3})
    Managers::Account->SignInAnonymously([&, caller](bool ok) { answered.push_back(ok * caller); });
  Wait(0.1);
  EXPECT_THAT(answered, ElementsAre(1, 2, 3));
  EXPECT_EQ(Calls("http", "user/register").size(), 1);
  EXPECT_EQ(platform::Prefs().GetString("ACCOUNT"), R"({"Id":7,"Token":"t","Name":null,"Avatar":"","Type":0})");
}

TEST_F(AccountTest, ALegacyTokenBecomesTheAccount) {
  // The number before the underscore becomes the user id, while the whole text stays the token.
  // The old key is removed.
  Do("pref TOKEN \"42_abc\"");
  Start();
  EXPECT_EQ(Managers::Account->GetUserId(), 42);
  EXPECT_EQ(Managers::Account->UserToken(), "42_abc");
  EXPECT_FALSE(platform::Prefs().HasKey("TOKEN"));
}

/// The parameter is the offset of the damage: the database's header, or a table that opening it does not read.
class DamagedServerTest : public BackendTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, DamagedServerTest, testing::Values(0, 4096));

TEST_P(DamagedServerTest, IsReplacedAndTheDeviceRegistersAgainWithItsProgress) {
  // The folder has to outlive both runs, because the second start must find the database that the
  // first one left.
  const platform::TemporaryFolder home;
  Options().Home = home.Path();
  EarlierRun([&] {
    Do("sync lv 5");
    Start();
    SignInAs("Ada");
  });
  // Opening an fstream this way does not empty the file, so 4096 bytes are overwritten from the
  // offset on and the rest stays. The temporary stream closes at the end of the statement, before
  // the next start opens the database.
  std::fstream(home.Path() / "server/server.db").seekp(GetParam()) << std::string(4096, 'x');

  Start();
  EXPECT_TRUE(platform::Files().Exists("server.damaged/server.db"));
  EXPECT_FALSE(Managers::Account->IsSignedIn());
  // The update can succeed only if the device has an account on the new server. The level 5 comes
  // from the device, since the old database was moved aside.
  EXPECT_EQ(Await(Managers::Account->UpdateUser("Bea", "")), AccountErrorCode::Success);
  EXPECT_EQ(Sync().GetInt("lv"), 5);
}

TEST_F(AccountTest, TheSessionTokenGoesOnlyToTheGameServer) {
  Start();
  // With the network dead no request reaches these hosts. The headers are read from the recorded
  // calls instead.
  Driver().Network.Dead = true;
  ProjectConstants::SERVER_BASE_URL = "https://game.example/api/";
  // A relative path goes to the game server, and neither the case of the host nor the default port
  // 443 makes a difference. Another scheme, port or host does. In the last case the game's name is
  // just the user part before the @, and the host is evil.example.
  const std::pair<const char*, bool> cases[] = {
      {"probe", true},
      {"https://GAME.example:443/probe", true},
      {"http://game.example/probe", false},
      {"https://game.example:8443/probe", false},
      {"https://game.example.evil.example/probe", false},
      {"https://game.example@evil.example/probe", false},
  };
  for (const auto& [url, hasToken] : cases) {
    Managers::Network->GET(url, {});
    const Json headers = Calls("http", "probe").back()["headers"];
    EXPECT_EQ(headers.contains("X-QKX-SESSION-TOKEN"), hasToken) << url;
    EXPECT_EQ(headers["Accept-Encording"], "gzip");
    EXPECT_FALSE(headers.contains("Content-Type"));
  }
}

TEST_F(AccountTest, APackageIsKeptOnlyWhenItIsWhatWasAnnounced) {
  Start();
  std::vector<uint32_t> versions;
  // A dataVersion that is not a number makes the package unusable, and then the callback is not
  // called at all. This is why one version arrives from two requests.
  for (const char* package : {R"({"dataVersion": "new"})", R"({"dataVersion": 4})"}) {
    Do(std::string(R"(serve GET online_release/default 200 {"defaultPackage": )") + package + "}");
    Managers::Network->GETOnlineRelease<OnlineReleasePkg>("default",
                                                          [&](auto found) { versions.push_back(found.dataVersion); });
    Wait(0.1);
  }
  EXPECT_THAT(versions, ElementsAre(4));

  const std::string digest = platform::ToBase64(platform::Md5("good"));
  // Both bodies are four bytes long, so the length check passes and the digest alone tells them
  // apart. The second round also shows that the file of the first does not remain after a failed
  // download.
  for (const std::string body : {"good", "evil"}) {
    Do("serve GET pack.bin 200 " + body);
    EXPECT_EQ(Await(Managers::Network->DownloadFileAsync("http://127.0.0.1/pack.bin", 4, digest, "pack")),
              body == "good");
    EXPECT_EQ(platform::Files().Exists("pack"), body == "good");
  }

  std::stop_source stop;
  // The delay of five seconds keeps the download running when the stop is requested after 0.1.
  // Await then rethrows the cancellation.
  Do("serve GET pack.bin 200 good\ndelay pack.bin 5");
  const auto download =
      Managers::Network->DownloadFileAsync("http://127.0.0.1/pack.bin", 4, digest, "pack", stop.get_token());
  Wait(0.1);
  stop.request_stop();
  EXPECT_THROW(Await(download), engine::Cancelled);
  EXPECT_FALSE(platform::Files().Exists("pack"));
}

TEST_F(AccountTest, AProfileChangesOnlyWhenTheServerAccepts) {
  Start();
  AccountManager& account = *Managers::Account;
  EXPECT_EQ(Await(account.UpdateUser("Ada", "cat")), AccountErrorCode::Success);
  EXPECT_EQ(Await(account.UpdateUser("", "")), AccountErrorCode::InvalidName);
  EXPECT_EQ(Await(account.UpdateUser(" ", "")), AccountErrorCode::InvalidName);
  // A 204 carries no user, so it does not count as accepted although it is a success code.
  // Fetching afterwards shows that the name and the avatar are unchanged.
  Do("serve POST user/update 204");
  EXPECT_EQ(Await(account.UpdateUser("Bob", "")), AccountErrorCode::NetworkError);
  EXPECT_TRUE(Await(account.FetchUserInfo()));
  EXPECT_EQ(account.GetName(), "Ada");
  EXPECT_EQ(account.GetAvatar(), "cat");
}

TEST_F(AccountTest, EveryAttemptEndsWithAResult) {
  Start();
  Do("standin signin cancel");
  for (const auto begin :
       {&AccountManager::SignInGoogle, &AccountManager::SignInFacebook, &AccountManager::SignInApple}) {
    EXPECT_EQ(Attempt(begin), SignInResult::Fail);
  }
  // The reply has an id but no token, so the attempt fails even though the provider's part went
  // well.
  Do(R"(serve POST bindGoogle 200 {"user": {"Id": 3}})");
  EXPECT_EQ(SignInAs("Ada"), SignInResult::Fail);
  EXPECT_FALSE(Managers::Account->IsSignedIn());

  Do("standin signin silent");
  Managers::Account->SignInFacebook();
  // The attempt is still open at this point. Two seconds later it no longer blocks a new one, so a
  // provider that never answers cannot lock the player out.
  Do("away 5\nwait 14");
  EXPECT_TRUE(Managers::Account->IsSigningIn());
  Do("wait 2\nstandin signin as Ada");
  EXPECT_EQ(Attempt(&AccountManager::SignInFacebook), SignInResult::Success);
  EXPECT_TRUE(Managers::Account->IsFacebookSignedIn());
}

TEST_F(AccountTest, TheSheetSignsInUnderTheTypedName) {
  Start();
  Managers::Account->SignInGoogle();
  Do("until SignInSheet\nwait 0.1\ntap CancelBtn\nwait 0.1");
  EXPECT_FALSE(Managers::Account->IsSigningIn());
  Managers::Account->SignInGoogle();
  // The first tap on SignInBtn comes before a name is typed and must leave the sheet open.
  Do("until SignInSheet\nwait 0.1\ntap SignInBtn\nwait 0.1\ntype Ada\ntap SignInBtn\nwait 0.5");
  EXPECT_TRUE(Managers::Account->IsSignedIn());
  EXPECT_EQ(Managers::Account->GetName(), "Ada");
}

TEST_F(AccountTest, ADeletedAccountDoesNotReturnAndAFailedDeletionKeepsIt) {
  Do("sync lv 5");
  Start();
  SignInAs("Ada");
  std::vector<bool> results;
  // In the first round the deletion itself fails, and the check at the top of the next round finds
  // the progress still there. In the second the deletion works and the new registration fails,
  // which still counts as success and leaves no account.
  for (const char* failure : {"serve DELETE user 0", "serve POST user/register 0"}) {
    EXPECT_EQ(Sync().GetInt("lv"), 5);
    Do(failure);
    Managers::Account->DeleteAccount([&](bool ok) { results.push_back(ok); });
    Wait(0.2);
  }
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_EQ(Calls("native", "signOut").size(), 2);
  EXPECT_FALSE(platform::Prefs().HasKey("ACCOUNT"));
  EXPECT_EQ(Sync().GetInt("lv"), 0);
}

TEST_F(AccountTest, NicknamesFallBackToTheBuiltInOnes) {
  Start();
  RandomNameService& service = RandomNameService::Instance();
  EXPECT_EQ(Await(service.GetNames(300))->size(), 300);
  // The number 12 becomes text, and a list longer than the two names asked for is passed on whole.
  Do(R"(serve GET NameList 200 {"payload": {"list": ["a", 12, "c"]}})");
  EXPECT_THAT(*Await(service.GetNames(2)), ElementsAre("a", "12", "c"));
  // One name is too few for ten, so the answer is filled from elsewhere. When the server fails on
  // a request for 300, there is no list at all, so callers must test the result before they use
  // it.
  Do(R"(serve GET NameList 200 {"payload": {"list": ["a"]}})");
  EXPECT_EQ(Await(service.GetNames(10))->size(), 10);
  Do("serve GET NameList 500");
  EXPECT_FALSE(Await(service.GetNames(300)));
}

}  // namespace
