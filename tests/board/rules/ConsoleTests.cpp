/*
 * Drives the real AdminStore over HTTP against a small server in the same process. The server
 * thread answers by the end of the path and notes each request, while the test thread starts
 * operations through Run and waits for their callbacks. TakeRequests then shows what was sent, in
 * which order and with which token. The store is a singleton, so the fixture resets the state that
 * an earlier test may have left.
 */
#include <mutex>

#include <httplib.h>

#include "board/console/AdminStore.h"
#include "platform/SettingsStore.h"
#include "tests/platform/PlatformTest.h"

namespace Brisko::Scripts::Admin {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;

/// A console on the loopback address that notes every request as "method target token".
class Console : public platform::PlatformTest {
 protected:
  Console() {
    const auto handle = [this](const Request& in, Response& out) { Answer(in, out); };
    _server.Get(".*", handle).Post(".*", handle).Put(".*", handle);
    // Binding comes before the thread starts, so the port is known for the base URL and the wait
    // below ensures that requests find a listening server.
    Port = std::to_string(_server.bind_to_any_port("127.0.0.1"));
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    RunUntil([this] { return _server.is_running(); });
    platform::Settings().Set(AdminStore::BASE_URL_SETTING, "http://127.0.0.1:" + Port + "/api/");
    Store.ProjectCode = "shop";
    Store.AdminFolders.reset();
    // An earlier test's callback may refer to its local variables, which no longer exist.
    Store.SetTokenErrorCallBack({});
  }
  // The thread is destroyed before the server and joins then, which would never end if listening
  // were not stopped first.
  ~Console() override { _server.stop(); }

  /// Starts an operation and waits for what it reports.
  bool Run(const std::function<void(AdminStore::Done)>& operation) {
    // The callback writes to this local, so an operation must report before Run returns. If
    // nothing is reported, value() throws.
    std::optional<bool> result;
    operation([&](bool ok) { result = ok; });
    RunUntil([&] { return result.has_value(); });
    return result.value();
  }
  bool Login(const std::string& password) {
    return Run([&](auto done) { Store.Login("a@b", password, [=](bool ok, const std::string&) { done(ok); }); });
  }
  bool Get(const std::string& url) {
    return Run([&](auto done) { Store.GET(url, [=](bool ok, const std::string&) { done(ok); }); });
  }
  std::vector<std::string> TakeRequests() {
    // The server thread appends to the same list, so it is taken and emptied under the lock.
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
  }

  AdminStore& Store = AdminStore::Instance();
  std::string Port;

 private:
  void Answer(const Request& in, Response& out) {
    const std::scoped_lock lock(_mutex);
    _requests.push_back(in.method + " " + in.target + " " + in.get_header_value("X-QKX-USER-TOKEN"));
    // The path excludes the query, so "folder/7/puzzle?pn=1&ps=999" still ends with "puzzle". A
    // wrong password gets status 200 without a token, which the store must treat as a failed
    // login.
    if (in.path.ends_with("login")) {
      out.body = in.body == R"({"mail":"a@b","password":"right"})" ? R"({"user":{"token":"T"}})" : "{}";
    } else if (in.path.ends_with("folder")) {
      out.body = R"({"folders":[{"ID":7,"name":{"en":"Early"}}]})";
    } else if (in.path.ends_with("puzzle") && in.method == "GET") {
      out.body = R"({"data":[{"id":3,"name":null}]})";
    } else if (in.path.ends_with("puzzle")) {
      _stored = AdminPuzzleFormatter::Deserialize(in.body);
      out.body = R"({"puzzle":{"id":9}})";
    } else if (in.path.ends_with("data")) {
      // Data, name and attributes are joined into one body, so a single comparison shows that all
      // three arrived with the upload.
      out.body = _stored.PuzzleData.value() + _stored.EnName().value() + _stored.Attr.at("stars").dump();
    } else if (in.path.ends_with("away")) {
      out.set_redirect("http://localhost:" + Port + "/there");
    } else if (in.path.ends_with("moved")) {
      out.set_redirect("/here");
    } else if (in.path.ends_with("expired") || in.path.ends_with("createByFiles")) {
      out.status = 401;
    }
  }

  std::mutex _mutex;
  std::vector<std::string> _requests;
  AdminPuzzle _stored;
  httplib::Server _server;
  std::jthread _thread;
};

TEST_F(Console, ALevelIsListedUploadedAndFetchedAgain) {
  EXPECT_FALSE(Login("wrong"));
  ASSERT_TRUE(Login("right"));
  TakeRequests();
  // With a token already stored, this succeeds without a request: none appears in the list below.
  EXPECT_TRUE(Login("anything"));

  // The second round is answered from memory, hence one folder request.
  for (int time = 0; time < 2; ++time) ASSERT_TRUE(Run([&](auto done) { Store.DownloadFolders(done); }));
  const auto folder = Store.GetFolderById(7);
  EXPECT_EQ(folder->EnName(), "Early");
  ASSERT_TRUE(Run([&](auto done) { Store.DownloadPuzzles(folder, done); }));
  EXPECT_EQ(folder->AdminPuzzles.at(0)->FolderId, 7);

  // The explicit length keeps the zero byte, at which a plain literal would end.
  const std::string bytes("\0\xff", 2);
  const auto level = std::make_shared<AdminPuzzle>(AdminPuzzle{0, {{"en", "Ring"}}, bytes, {{"stars", {1, 2}}}, 7});
  // The level starts with id 0 and is created by POST. The answer's id 9 is kept, so the second
  // round is a PUT to that id.
  for (int time = 0; time < 2; ++time) ASSERT_TRUE(Run([&](auto done) { Store.UploadPuzzle(level, done); }));
  ASSERT_TRUE(Run([&](auto done) { Store.DownloadPuzzleData(level, done); }));
  EXPECT_EQ(level->PuzzleData, bytes + "Ring[1,2]");

  EXPECT_THAT(TakeRequests(), ElementsAre("GET /api/v1/shop/folder T", "GET /api/v1/shop/folder/7/puzzle?pn=1&ps=999 T",
                                          "POST /api/v1/shop/folder/7/puzzle T", "PUT /api/v1/shop/folder/7/puzzle/9 T",
                                          "GET /api/v1/shop/folder/7/puzzle/9/data T"));
}

TEST_F(Console, TheTokenGoesToTheConsoleOnly) {
  AdminStore::SetToken("T");
  EXPECT_TRUE(Get("http://localhost:" + Port + "/other"));
  EXPECT_TRUE(Get("away"));
  EXPECT_TRUE(Get("moved"));
  EXPECT_THAT(TakeRequests(),
              ElementsAre("GET /other ", "GET /api/away T", "GET /there ", "GET /api/moved T", "GET /here T"));
}

TEST_F(Console, ARejectedTokenLogsOutAndGuardedCallsAreThenDropped) {
  AdminStore::SetToken("T");
  int rejections = 0;
  Store.SetTokenErrorCallBack([&] { ++rejections; });
  const auto never = [](bool) { ADD_FAILURE() << "A dropped call reported"; };

  const AdminStore::Form form{{.Name = "level", .Content = "x"}};
  EXPECT_FALSE(Run([&](auto done) {
    Store.UploadPuzzleWithResources(form, 7, 0, done);
    // Dropped because the upload is still under way, as the store is logged in at this point. A
    // dropped call does not report at all.
    Store.DownloadFolders(never);
  }));
  // The 401 for this upload fails the call without ending the session, unlike the 401 for the
  // plain GET below.
  EXPECT_TRUE(AdminStore::IsLoggedIn());

  EXPECT_FALSE(Get("expired"));
  EXPECT_FALSE(AdminStore::IsLoggedIn());
  EXPECT_EQ(rejections, 1);
  Store.DownloadFolders(never);
  EXPECT_TRUE(Get("last"));
  // The upload, "expired" and "last" make three, so neither DownloadFolders call reached the
  // server.
  EXPECT_EQ(TakeRequests().size(), 3);
}

}  // namespace
}  // namespace Brisko::Scripts::Admin
