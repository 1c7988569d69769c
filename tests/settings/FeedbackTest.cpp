/*
 * Drives two feedback forms as a player would and then looks at what reached the server's database
 * file. `FillIn` writes pictures and picks them through the scripted picker, `Tap` submits, and
 * `StoredEntry` reads the result back; failures are provoked by `serve` commands, which set the
 * answer of a route. A submit with pictures passes through token, preUpload, upload and
 * feedbackinsert, and some tests count these requests to see what a second try repeats.
 */
#include <filesystem>

#include "core/utils/TextUtils.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/InputField.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "server/Database.h"
#include "settings/feedback/PictureCell.h"
#include "tests/settings/SettingsTest.h"

using engine::Bitmap;
using testing::SizeIs;

namespace {

class FeedbackTest : public SettingsTest {
 protected:
  static std::string Write(const std::string& name, const std::string& bytes) {
    platform::Files().Write(name, bytes);
    return platform::Files().Resolve(name);
  }

  // The width depends on the number, so the pictures differ in their bytes and MD5 and cannot be
  // mistaken for one another.
  static std::string Picture(int number) { return Bitmap(40 + number, 30, 0xff336699).EncodePng(); }

  void Pick(const std::string& path, int slot = 0) {
    Do("standin picker " + path);
    Tap(fmt::format("PictureCell[{}]", slot));
  }

  // The cells fill in order: while fewer than three are taken an empty one follows, so picture `i`
  // finds cell `i` waiting.
  void FillIn(int pictures) {
    Fill("DescribeField", TEXT);
    Fill("EmailField", "ada@example.org");
    for (int i = 0; i < pictures; ++i) Pick(Write(fmt::format("photo{}.png", i), Picture(i)), i);
  }

  int SlotCount() { return drive::RequireTarget("PicturePart")->ChildCount(); }

  // Closes the failure message as well, so that the caller can submit the same form again.
  void ExpectFailure() {
    EXPECT_FALSE(IsActive("@BriskoLoading"));
    Tap("FeedbackFailContent/OkButton");
    EXPECT_EQ(drive::RequireTarget("DescribeField")->Get<engine::InputField>()->Value(), TEXT);
  }

  static server::Database ServerData() { return server::Database(platform::Files().Resolve("server/server.db")); }

  static Json StoredEntry() {
    server::Database data = ServerData();
    server::Statement row = data.Query("SELECT entry FROM feedback");
    return row.Next() ? Json::parse(row.Text(0)) : Json();
  }

  static constexpr const char* TEXT = "Grüße 棚 مرحبا 🍊";
};

TEST_F(FeedbackTest, TextAndThreePicturesArriveWhole) {
  Open("SettingsDialog");
  Tap("ContactUsBtn");
  Tap("OptionCell[1]");
  FillIn(3);
  EXPECT_EQ(SlotCount(), 3);

  std::vector<std::string> fileNames;
  // `next` copies the present handler before the assignment replaces it; the new one notes the
  // file name of the first form part and passes the request on, so the server still gets it.
  platform::Http().Intercept = [&, next = platform::Http().Intercept](const platform::HttpRequest& request) {
    if (!request.Form.empty()) fileNames.push_back(request.Form[0].FileName);
    return next(request);
  };
  Tap("SubmitButton");
  EXPECT_THAT(fileNames, testing::ElementsAre("photo0.png", "photo1.png", "photo2.png"));

  const Json entry = StoredEntry();
  EXPECT_EQ(entry["content"].dump(), fmt::format(R"([{{"answer":["{}"],"title":"1"}}])", TEXT));
  EXPECT_EQ(entry["option"][0]["answer"], Json::array({"A level"}));
  EXPECT_EQ(entry["email"], "ada@example.org");
  EXPECT_EQ(entry["language"], "EN");
  server::Database data = ServerData();
  for (int i = 0; i < 3; ++i) {
    const std::string md5 = TextUtils::Md5(Picture(i));
    EXPECT_THAT(entry["url"].get<std::string>(), testing::HasSubstr(md5));
    EXPECT_TRUE(data.Query("SELECT 1 FROM files WHERE bytes = CAST(? AS BLOB)", Picture(i)).Next());
  }

  Tap("FeedbackSuccContent/OkButton");
  EXPECT_FALSE(IsActive("Dialog"));
  EXPECT_EQ(Logged("Feedback_submit_success"), 1);
}

TEST_F(FeedbackTest, PastedAndComposedTextArrives) {
  using engine::Keyboard;
  const auto paste = [this](const std::string& field, const std::string& text) {
    Tap(field);
    Keyboard::SetClipboard(text);
    Keyboard::Press(engine::Key::V, /*shift=*/false, /*control=*/true);
    Do("wait 0.1");
  };
  Open("FeedbackDialogContent");
  paste("DescribeField", "one\n<b>two ");
  // "ni" is unfinished input that the typed character replaces, so it must be missing from the
  // stored answer.
  Keyboard::Compose("ni");
  Do("wait 0.1\ntype 你");
  paste("EmailField", "ada@example.org");
  Tap("SubmitButton");
  EXPECT_EQ(StoredEntry()["content"][0]["answer"], Json::array({"one\n<b>two 你"}));
}

TEST_F(FeedbackTest, NeedsSomethingToSayAndAnAddress) {
  Open("FeedbackDialogContent");
  Tap("SubmitButton");
  ExpectToast("pick a topic");
  Tap("OptionCell[0]");
  Tap("SubmitButton");
  ExpectToast("e-mail");

  Fill("EmailField", "ada@example.org");
  Tap("SubmitButton");
  EXPECT_EQ(StoredEntry()["url"], "");
  EXPECT_THAT(Calls("http", "/token"), SizeIs(0));
}

TEST_F(FeedbackTest, EveryFailureIsToldAndTheFormComesBack) {
  Open("FeedbackDialogContent");
  FillIn(1);
  for (const char* answer : {"/token 0", "/token 200 {}", R"(/preUpload 200 {"data":{"url":"x"}})", "/preUpload 200 [",
                             "/upload 500", R"(/upload 200 {"data":7})", "/feedbackinsert 201"}) {
    SCOPED_TRACE(answer);
    Do(std::string("serve POST ") + answer);
    Tap("SubmitButton");
    ExpectFailure();
  }
  // Seven failures are logged once. The token is fetched in the first three rounds, of which two
  // spoil its answer, and the third one's token serves the rest.
  EXPECT_EQ(Logged("Feedback_submit_fail"), 1);
  EXPECT_THAT(Calls("http", "/token"), SizeIs(3));

  ForgetCalls();
  // The last round failed after its upload, so this try sends the entry without uploading the
  // picture again.
  Tap("SubmitButton");
  EXPECT_TRUE(IsActive("FeedbackSuccContent"));
  EXPECT_THAT(Calls("http", "/files/"), SizeIs(0));
}

TEST_F(FeedbackTest, AnExpiredTokenIsReplacedAtTheNextTry) {
  Open("FeedbackDialogContent");
  FillIn(2);
  Do(R"(serve POST /preUpload 200 {"ret":10217})");
  Tap("SubmitButton");
  ExpectFailure();
  Tap("SubmitButton");
  EXPECT_TRUE(IsActive("FeedbackSuccContent"));
  // The refused try took one token and one preUpload; the next takes a new token and a preUpload
  // for each of the two pictures, making 2 and 3.
  EXPECT_THAT(Calls("http", "/token"), SizeIs(2));
  EXPECT_THAT(Calls("http", "/preUpload"), SizeIs(3));
}

TEST_F(FeedbackTest, APictureThatHasGoneFailsTheSubmit) {
  Open("FeedbackDialogContent");
  FillIn(1);
  platform::Files().Delete("photo0.png");
  Tap("SubmitButton");
  ExpectFailure();
}

TEST_F(FeedbackTest, OnlyAUsablePictureFillsASlot) {
  Open("FeedbackDialogContent");
  // A PNG header holds width and height as big-endian 32-bit numbers at bytes 16 and 20, so a 1 in
  // the second byte of each adds 65,536: 40 becomes 65,576 and 30 becomes 65,566.
  std::string vast = Picture(0);
  vast[17] = vast[21] = 1;  // Its header now declares more than 65,000 pixels each way.
  const std::string heavy = Write("heavy.png", Picture(0));
  // The header stays that of a small valid picture; just the length, one byte past the limit,
  // speaks against it.
  std::filesystem::resize_file(heavy, PictureCell::MAX_FILE_BYTES + 1);

  const std::string unusable[] = {
      "cancel", "/no/such.png", "/dev/zero", Write("text.png", "words"), Write("vast.png", vast), heavy};
  for (const std::string& path : unusable) {
    SCOPED_TRACE(path);
    Pick(path);
    ExpectToast("No picture");
  }
  EXPECT_EQ(SlotCount(), 1);

  Pick("refuse");
  Tap("PicturePermissionDeniedContent/OkButton");
  EXPECT_THAT(Calls("native", "picker.openSettings"), SizeIs(1));

  Pick(Write("camera.jpg", Bitmap(6000, 4000, 0xff808080).EncodeJpeg(80)));
  EXPECT_EQ(SlotCount(), 2);
}

TEST_F(FeedbackTest, DeletingLeavesExactlyOneEmptySlot) {
  Open("FeedbackDialogContent");
  FillIn(3);
  // Three pictures leave no empty slot, so the first deletion keeps 3 slots, now with 2 pictures;
  // then come 1 + 1 and 0 + 1.
  for (int slots : {3, 2, 1}) {
    Tap("PictureCell[0]/DeleteBtn");
    EXPECT_EQ(SlotCount(), slots);
  }
}

TEST_F(FeedbackTest, TheFrameworkPanelSendsItsOptionsInChinese) {
  Open("FeedbackPanel");
  Tap("Option3");
  FillIn(1);
  Do("serve POST /feedbackinsert 500");
  Tap("SubmitBtn");
  Tap("FeedbackFailPanel/SafeArea/Bg/OkButton");
  Tap("SubmitBtn");
  EXPECT_EQ(StoredEntry()["option"][0]["answer"], Json::array({"广告"}));
  EXPECT_FALSE(IsActive("@FeedbackPanel"));
  Tap("FeedbackSuccessPanel/SafeArea/Bg/OkButton");
  Do("expect state /panels []");
}

}  // namespace
