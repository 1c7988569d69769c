/*
 * Checks the feedback and file services: which signatures are accepted, and how a file is
 * recognised by its MD5 digest while a token lasts. A file goes through AskForToken, then
 * PreUpload, which asks whether the bytes are known, then Upload. The fixture's own API reads its
 * time from _now, so a test lets time pass by changing that field.
 */
#include "server/Tokens.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class FeedbackServicesTest : public ServerTest {
 protected:
  Response Post(const std::string& path, const Json& body) { return _api.Handle({"POST", path, {}, body.dump()}); }

  Response AskForToken(const std::string& apiKey) {
    // The signature is the digest of the key followed by the same package name that is sent as
    // pkg.
    return Post("/files/api/v1/token",
                {{"uid", nullptr}, {"signature", Tokens::Md5(apiKey + "game")}, {"pkg", "game"}});
  }

  Json PreUpload(const std::string& bytes, const std::string& token) {
    return Json::parse(Post("/files/api/v1/preUpload", {{"md5", Tokens::Md5(bytes)}, {"token", token}}).Body);
  }

  Response Upload(const std::string& bytes, const std::string& token) {
    return _api.Handle(
        {.Method = "POST", .Target = "/files/api/v1/upload", .Form = {{"file", bytes}, {"token", token}}});
  }

  int64_t _now = 1000;
  // Has a folder of its own below the shared one. The clock reads _now anew at each call.
  Api _api{{.DataFolder = Settings.DataFolder / "timed", .Now = [this] { return _now; }}};
};

TEST_F(FeedbackServicesTest, OnlyWhatIsSignedGetsIn) {
  EXPECT_EQ(AskForToken("0000000000000000").Code, Status::Forbidden);

  const std::string path = "/feedback/api/v2/feedbackinsert";
  const std::string signature = Tokens::Md5("77" + Settings.FeedbackMd5Key);
  EXPECT_EQ(Post(path, {{"time", 77}, {"signature", signature}}).Code, Status::Ok);
  // The signature was made for 77, so it does not cover another time.
  EXPECT_EQ(Post(path, {{"time", 78}, {"signature", signature}}).Code, Status::Forbidden);
  EXPECT_EQ(Post(path, Json::object()).Code, Status::Forbidden);
}

TEST_F(FeedbackServicesTest, AFileIsKnownByItsDigestWhileTheTokenLasts) {
  const std::string token = Json::parse(AskForToken(Settings.FeedbackApiKey).Body)["data"]["token"];
  // The length of 9 counts the zero byte: two bytes and the seven letters.
  const std::string bytes("\xff\0picture", 9);
  // The answer for bytes that are not stored yet; 10217 below answers both a forged and an expired
  // token.
  EXPECT_EQ(PreUpload(bytes, token)["ret"], 41104);
  EXPECT_EQ(Json::parse(Upload(bytes, "forged").Body)["ret"], 10217);
  // One byte more than 31 MiB.
  EXPECT_EQ(Upload(std::string((31 << 20) + 1, 'x'), token).Code, Status::PayloadTooLarge);

  const Json stored = Json::parse(Upload(bytes, token).Body);
  EXPECT_EQ(PreUpload(bytes, token)["data"], stored["data"]);
  EXPECT_EQ(_api.Handle({"GET", "/files/" + Tokens::Md5(bytes)}).Body, bytes);

  _now += 3600;
  // The file is still stored, but an hour later the token no longer counts.
  EXPECT_EQ(PreUpload(bytes, token)["ret"], 10217);
}

}  // namespace
}  // namespace server
