/*
 * Sends requests to the server's API and checks sessions, refusals, the merging of saved account
 * data, deletion and bonuses. A test registers a device, binds it to a login and uses the token
 * from that answer for its uploads and reads. Send is used where the status matters, Call where
 * the JSON answer does. The last test goes through a real HTTP client and a listening server
 * instead.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "server/Api.h"
#include "server/Bonuses.h"
#include "server/LocalServer.h"
#include "server/StandInProof.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

// Stands in the "code" field of the answer when an upload is refused in favour of the stored data;
// an accepted upload has 0 there.
constexpr int DATA_IS_OLD = 40001001;

class ApiTest : public ServerTest {
 protected:
  /// Registers a new device and signs it in.
  std::string SignIn(const std::string& name) {
    // Binding answers with the token to use from then on. Two calls with the same name give two
    // sessions of one account, which the tests use as two devices.
    return Call("POST", "user/bindGoogle", Register(), {{"idToken", StandInProof::For(name)}})["user"]["Token"];
  }
  Json Fetch(const std::string& token) { return Call("GET", "accountData/v2", token)["payload"]; }
  int Upload(const std::string& token, const Json& data) { return Call("POST", "accountData/v2", token, data)["code"]; }
};

TEST_F(ApiTest, PathsThatNeedASessionRefuseAMissingOrForgedToken) {
  const std::string token = Register();
  const std::pair<const char*, const char*> paths[] = {
      {"GET", "user/info"},     {"POST", "user/update"},     {"DELETE", "user"},
      {"POST", "user/extInfo"}, {"GET", "accountData/v2"},   {"POST", "accountData/v2"},
      {"POST", "event"},        {"POST", "bonus/consume/x"}, {"GET", "bonus/consume/x/multiple"}};
  for (const auto& [method, path] : paths) {
    // No token, a real one with a character added, and one with quotes that would change the
    // meaning of an SQL text it was pasted into.
    for (const std::string& wrong : {std::string(), token + "0", std::string("1_' OR '1'='1")}) {
      // The bonus x was never created, yet the answer is Unauthorized and not NotFound: the
      // session is checked first.
      EXPECT_EQ(Send(method, path, wrong, "{}").Code, Status::Unauthorized) << path;
    }
  }
}

TEST_F(ApiTest, BadInputIsRefusedWithAReason) {
  // The token is valid, so the refusals below are due to the input.
  const std::string token = Register();
  // The 18,000 nested brackets are far smaller than the 100,000 spaces refused for their size, so
  // it is their depth that is refused. A known path with a wrong method gives MethodNotAllowed, an
  // unknown path NotFound.
  const struct {
    const char* Method;
    const char* Path;
    std::string Body;
    Status Code;
  } cases[] = {
      {"POST", "user/register", "[", Status::BadRequest},
      {"POST", "user/update", R"({"name": "  "})", Status::BadRequest},
      {"POST", "user/update", R"({"name": 5})", Status::BadRequest},
      {"POST", "user/update", R"({"name": "a\nb"})", Status::BadRequest},
      {"POST", "user/bindGoogle", R"({"idToken": "eyJhbGciOi"})", Status::Forbidden},
      {"POST", "accountData/v2", "[1]", Status::BadRequest},
      {"POST", "accountData/v2", R"({"lv": "high"})", Status::BadRequest},
      {"POST", "accountData/v2", R"({"a":)" + std::string(9000, '[') + std::string(9000, ']') + "}",
       Status::BadRequest},
      {"POST", "accountData/v2", std::string(100000, ' '), Status::PayloadTooLarge},
      {"POST", "event", R"({"events": []})", Status::BadRequest},
      {"POST", "bonus/consume/%2e%2e%2fuser%", "", Status::NotFound},
      {"GET", "user/getRandomNameList?size=99999999", "", Status::BadRequest},
      {"GET", "user/getRandomNameList", "", Status::BadRequest},
      {"GET", "user", "", Status::MethodNotAllowed},
      {"GET", "nowhere", "", Status::NotFound},
  };
  for (const auto& [method, path, body, code] : cases) {
    const Response response = Send(method, path, token, body);
    EXPECT_EQ(response.Code, code) << path << " " << body.substr(0, 40);
    EXPECT_THAT(response.Body, HasSubstr("error"));
  }
  // None of the refused uploads left anything behind.
  EXPECT_EQ(Fetch(token), Json::object());
}

TEST_F(ApiTest, ALoginLeadsToItsOwnDataOnly) {
  const std::string ada = SignIn("Ada");
  EXPECT_EQ(Upload(ada, {{"lv", 3}, {"coin", 5}, {"box", {{"a", 1}}}}), 0);
  // An upload is merged into the stored data: coin becomes 2, lv stays 3 because it is not sent,
  // and box keeps a beside the new b.
  EXPECT_EQ(Upload(ada, {{"coin", 2}, {"box", {{"b", 2}}}}), 0);

  EXPECT_EQ(Fetch(SignIn("Ada")), Json({{"lv", 3}, {"coin", 2}, {"box", {{"a", 1}, {"b", 2}}}}));
  EXPECT_EQ(Fetch(SignIn("Bob")), Json::object());
  // Ada's session signs in as Eve here and must get Eve's empty account, not carry Ada's data
  // over.
  const Json other = Call("POST", "user/bindGoogle", ada, {{"idToken", StandInProof::For("Eve")}});
  EXPECT_EQ(Fetch(other["user"]["Token"]), Json::object());
}

TEST_F(ApiTest, ADeviceFromAnotherServerCanSignInButTakesOverNoAccount) {
  const Json neighbour = Call("POST", "user/register", "");
  const Json proof = {{"idToken", StandInProof::For("Ada")}};
  EXPECT_EQ(Send("POST", "user/bindGoogle", "", proof.dump()).Code, Status::Unauthorized);
  // Unlike an empty token, an unknown one is accepted for signing in, but it must not lead to a
  // user that its leading number might name.
  EXPECT_NE(Call("POST", "user/bindGoogle", "1_elsewhere", proof)["user"]["Id"], neighbour["Id"]);
}

TEST_F(ApiTest, AnUploadOverUnseenDataIsOldUnlessItIsFurtherAhead) {
  const std::string phone = SignIn("Ada");
  const std::string tablet = SignIn("Ada");
  EXPECT_EQ(Upload(phone, {{"lv", 5}, {"coin", 9}}), 0);
  // The tablet has not fetched the phone's data, and an equal level is not further ahead. The
  // fetch in the next line counts as having seen it.
  EXPECT_EQ(Upload(tablet, {{"lv", 5}, {"coin", 1}}), DATA_IS_OLD);
  EXPECT_EQ(Fetch(tablet)["coin"], 9);
  // A lower level is refused even after the fetch, while the same level with other coins is then
  // accepted.
  EXPECT_EQ(Upload(tablet, {{"lv", 4}}), DATA_IS_OLD);
  EXPECT_EQ(Upload(tablet, {{"lv", 5}, {"coin", 10}}), 0);
  // The phone has not seen the tablet's 10 coins, but level 6 is ahead of 5, so the upload passes.
  EXPECT_EQ(Upload(phone, {{"lv", 6}}), 0);
}

TEST_F(ApiTest, DeletionEndsEverySessionAndFreesTheLogin) {
  const std::string phone = SignIn("Ada");
  const std::string tablet = SignIn("Ada");
  Upload(phone, {{"lv", 5}});
  Call("DELETE", "user", phone);
  // The phone deleted the account, and the tablet's session ends with it.
  EXPECT_EQ(Send("GET", "user/info", tablet).Code, Status::Unauthorized);
  EXPECT_EQ(Fetch(SignIn("Ada")), Json::object());
}

TEST_F(ApiTest, ABonusPaysOnceAndNoTokenIsStored) {
  // A second context on the same settings creates the bonus, so the API has to find it through the
  // shared data.
  Context secondProcess(Settings);
  const std::string bonus = Bonuses(secondProcess).Create({{"COINS", 50}});
  const std::string token = Register();
  const std::string path = "bonus/consume/" + bonus;

  // Asking does not use the bonus up; the first consumption below still succeeds.
  EXPECT_EQ(Call("GET", path + "/multiple", token)["payload"],
            Json::parse(R"({"status": 0, "rewards": [{"type": "COINS", "count": 50}]})"));
  EXPECT_EQ(Send("POST", path, token).Code, Status::Ok);
  EXPECT_EQ(Send("POST", path, token).Code, Status::Conflict);
  // A bonus spent by one user is no longer open to another.
  EXPECT_NE(Call("GET", path + "/multiple", Register())["payload"]["status"], 0);

  // Searches the raw bytes of the stored files, so a token or bonus code kept in readable form
  // would be found wherever it lies.
  for (const auto& file : std::filesystem::directory_iterator(Settings.DataFolder)) {
    std::ifstream stream(file.path());
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    EXPECT_EQ(bytes.find(token), std::string::npos);
    EXPECT_EQ(bytes.find(bonus), std::string::npos);
    EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600));
  }
}

TEST_F(ApiTest, ServesOverHttp) {
  Settings.UpdateNotice = R"({"id": 7})";
  const LocalServer localServer(Settings);
  httplib::Client client(localServer.Origin());

  // The notice is parsed and written anew, which is why the space after the colon is gone.
  EXPECT_EQ(client.Get("/api/checkUpdate?language=en")->body, R"({"result":{"id":7}})");
  EXPECT_EQ(Json::parse(client.Get("/api/user/getRandomNameList?size=12")->body)["payload"]["list"].size(), 12);
  const Json user = Json::parse(client.Post("/api/user/register", "{}", "application/json")->body);
  EXPECT_NE(user["Name"], "");
  const auto info = client.Get("/api/user/info", {{"X-QKX-SESSION-TOKEN", user["Token"]}});
  EXPECT_THAT(info->body, testing::AllOf(HasSubstr(user["Name"]), Not(HasSubstr(user["Token"]))));

  // Takes the digits after the last colon, so an origin ending in :8123 gives 8123. The first
  // server still holds that port, and a second one must fail to start.
  Settings.Port = std::stoi(localServer.Origin().substr(localServer.Origin().rfind(':') + 1));
  EXPECT_THROW(LocalServer{Settings}, std::runtime_error);
}

}  // namespace
}  // namespace server
