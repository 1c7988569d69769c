/*
 * Sends real requests through the platform's HTTP client to a small local server and checks the
 * answers. The fixture registers the routes, binds a free port and serves on a thread of its own;
 * Fetch then sends one request and runs frames until the callback has stored the response.
 * Failures arrive as a response with status 0, so the tests compare statuses and bodies instead of
 * catching exceptions.
 */
#include <future>

#include <httplib.h>

#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "tests/platform/PlatformTest.h"

namespace platform {
namespace {

/// Real requests to a server on the loopback address.
class Web : public PlatformTest {
 protected:
  Web() {
    using httplib::Request, httplib::Response;
    // Both headers are echoed between bars, so a header that slipped in shows up in the body.
    _server.Put("/echo", [](const Request& in, Response& out) {
      out.status = 201;
      out.body = in.get_header_value("X-A") + "|" + in.get_header_value("X-B") + "|" + in.body;
    });
    _server.Post("/form", [](const Request& in, Response& out) {
      const auto file = in.get_file_value("file");
      out.body = file.filename + "|" + file.content + "|" + in.get_file_value("token").content;
    });
    _server.Get("/file", [](const Request&, Response& out) { out.body = std::string(1000, 'x'); });
    _server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/file"); });
    _server.Get("/local", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
    // Holds its answer until the destructor fulfils the promise. The future is shared because the
    // server stores handlers as copyable functions.
    _server.Get("/never", [over = _over.get_future().share()](const Request&, Response&) { over.wait(); });
    // Binding first yields the port, so the base address is known before the thread starts to
    // listen.
    _base = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    RunUntil([this] { return _server.is_running(); });
  }
  ~Web() override {
    // Must come before the stop: a handler still waiting in /never would otherwise keep the
    // server's thread from ending.
    _over.set_value();
    _server.stop();
  }

  std::string Url(const std::string& path) const { return _base + path; }

  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> response;
    Http().Send(std::move(request), [&](HttpResponse answer) { response = std::move(answer); });
    RunUntil([&] { return response.has_value(); });
    // Throws if RunUntil gave up before an answer came.
    return response.value();
  }

 private:
  std::promise<void> _over;
  httplib::Server _server;
  std::string _base;
  // Declared last, so it is destroyed and joined first, while the server and the promise still
  // exist.
  std::jthread _thread;
};

TEST_F(Web, SendsMethodHeadersAndBodyButNoSmuggledHeader) {
  // The line break inside the value of X-C would begin a header X-B; the empty place between the
  // bars shows that none arrived.
  const HttpResponse response =
      Fetch({.Method = "PUT", .Url = Url("/echo"), .Headers = {{"X-A", "a"}, {"X-C", "c\r\nX-B: b"}}, .Body = "{}"});
  EXPECT_EQ(response.Status, 201);
  EXPECT_EQ(response.Body, "a||{}");
}

TEST_F(Web, SendsAForm) {
  // The explicit length keeps the zero byte, at which a plain literal would end.
  const std::string bytes("a\0b", 3);
  EXPECT_EQ(Fetch({.Method = "POST", .Url = Url("/form"), .Form = {{"file", bytes, "p.png"}, {"token", "t"}}}).Body,
            "p.png|" + bytes + "|t");
}

TEST_F(Web, EveryFailureIsStatusZero) {
  // In order: a port where no server is expected, a scheme other than HTTP, no address, a timeout,
  // a body of 1000 bytes against a limit of 999, and a redirect that leaves HTTP.
  for (const HttpRequest& request : std::vector<HttpRequest>{{.Url = "http://127.0.0.1:1/"},
                                                             {.Url = "file:///etc/passwd"},
                                                             {.Url = ""},
                                                             {.Url = Url("/never"), .TimeoutSeconds = 0.05},
                                                             {.Url = Url("/file"), .MaxBytes = 999},
                                                             {.Url = Url("/local"), .FollowRedirects = true}}) {
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.Status, 0) << request.Url;
    EXPECT_EQ(response.Body, "") << request.Url;
  }
}

TEST_F(Web, FollowsARedirectOnlyWhenAsked) {
  EXPECT_EQ(Fetch({.Url = Url("/moved")}).Status, 302);
  EXPECT_EQ(Fetch({.Url = Url("/moved"), .FollowRedirects = true}).Body.size(), 1000);
}

TEST_F(Web, OnlyAWholeDownloadReplacesTheFile) {
  Files().Write("picture", "old");
  // Neither a 404 page nor a download stopped by its limit may touch the old picture.
  Fetch({.Url = Url("/missing"), .DownloadTo = Home() / "picture"});
  Fetch({.Url = Url("/file"), .MaxBytes = 10, .DownloadTo = Home() / "picture"});
  EXPECT_EQ(Files().Read("picture"), "old");
  Fetch({.Url = Url("/file"), .DownloadTo = Home() / "picture"});
  EXPECT_EQ(Files().Read("picture"), std::string(1000, 'x'));
}

TEST_F(Web, ACancelledRequestAnswersOnceAndASilentOneDoesNotHoldUpQuitting) {
  std::vector<int> statuses;
  const HttpRequest endless{.Url = Url("/never"), .TimeoutSeconds = 3600};
  Http().Cancel(Http().Send(endless, [&](HttpResponse response) { statuses.push_back(response.Status); }));
  Http().Finish();
  Frame();
  Http().Send(endless, [&](HttpResponse response) { statuses.push_back(response.Status); });
  // The second request is still waiting here. Stopping must neither sit out its 3600 seconds nor
  // call its callback, so the single 0 comes from the cancelled one.
  Stop();
  EXPECT_EQ(statuses, std::vector{0});
}

}  // namespace
}  // namespace platform
