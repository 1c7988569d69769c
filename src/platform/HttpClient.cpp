/*
 * Runs web requests on workers and brings their outcomes back to the main thread. Send journals
 * the request, asks Intercept, stores the callback under a new id and queues a job. The job gets a
 * real or made-up answer and posts it to Complete, which calls back. An answer and a cancellation
 * may both arrive there, and the first to come takes the entry out of _pending.
 */
#include "platform/HttpClient.h"

#include <chrono>
#include <condition_variable>
#include <thread>

#include "platform/CallJournal.h"
#include "platform/Threads.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/CurlTransfer.h"
#include "platform/desktop/WorkerPool.h"

namespace platform {
namespace {

constexpr int PARALLEL_REQUESTS = 12;
/// How long quitting waits for the requests under way, the last upload among them.
constexpr std::chrono::seconds GRACE{2};

/// The address without its scheme and host.
std::string PathOf(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) return url;
  const size_t path = url.find('/', scheme + 3);
  return path == std::string::npos ? "/" : url.substr(path);
}

Json DescribeBody(const HttpRequest& request) {
  Json body;
  for (const FormPart& part : request.Form) {
    // Of a file only the size is journalled, not the content.
    body[part.Name] = part.FileName.empty() ? Json(part.Content) : Json{{"bytes", part.Content.size()}};
  }
  if (request.Body.empty()) return body;
  // Parsing without exceptions gives a discarded value for a body that is not JSON, which is then
  // recorded as plain text.
  body = Json::parse(request.Body, nullptr, false);
  return body.is_discarded() ? Json(request.Body) : body;
}

void Record(const HttpRequest& request) {
  // Record would drop the call anyway, but this saves describing the body.
  if (!Journal().Enabled) return;
  Json headers = Json::object();
  for (const auto& [name, value] : request.Headers) headers[name] = name.ends_with("TOKEN") ? "(hidden)" : value;
  Journal().Record(CallKind::Http, request.Method + " " + PathOf(request.Url), DescribeBody(request),
                   {{"headers", headers}});
}

/// Treats a made-up answer as the network's would be treated.
HttpResponse Imitate(const HttpRequest& request, HttpResponse answer) {
  if (answer.Body.size() > request.MaxBytes) return {.Error = "The answer is too long"};
  if (request.DownloadTo.empty() || !answer.IsSuccess()) return answer;
  try {
    AtomicFile file(request.DownloadTo);
    // Moves the body out of the answer, so the caller finds it in the file and Body empty.
    file.Write(std::exchange(answer.Body, {}));
    file.Commit(false);
    return answer;
  } catch (const std::system_error& error) {
    return {.Error = error.what()};
  }
}

}  // namespace

HttpClient::HttpClient(bool threads) : _workers(std::make_unique<WorkerPool>(threads ? PARALLEL_REQUESTS : 0)) {}

HttpClient::~HttpClient() {
  // If Finish returns within the grace period, the jthread's destructor ends the wait early and
  // joins. Otherwise the watchdog asks all pending transfers to stop, so that Finish can return.
  const std::jthread watchdog([this](std::stop_token finished) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, finished, GRACE, [] { return false; });
    for (auto& [id, pending] : _pending) pending.Stop.request_stop();
  });
  Finish();
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback done) {
  Record(request);
  Interference interference = Intercept ? Intercept(request) : Interference();
  const RequestId id = ++_lastId;
  Pending& pending = _pending[id] = {.Done = std::move(done)};

  _workers->Add([this, id, request = std::move(request), interference = std::move(interference),
                 stop = pending.Stop.get_token()] {
    HttpResponse response = interference.Answer ? Imitate(request, *interference.Answer) : Transfer(request, stop);
    // The delay starts once the answer is there. With a delay of 30 and a time-out of 10, the
    // error arrives after 10 seconds.
    if (interference.DelaySeconds >= request.TimeoutSeconds) response = {.Error = "Timeout was reached"};
    PostToMainThreadAfter(std::min(interference.DelaySeconds, request.TimeoutSeconds),
                          [this, id, response = std::move(response)]() mutable { Complete(id, std::move(response)); });
  });
  return id;
}

void HttpClient::Cancel(RequestId id) {
  const auto found = _pending.find(id);
  if (found == _pending.end()) return;
  found->second.Stop.request_stop();
  // Posted, not called, so that the callback never runs inside Cancel.
  PostToMainThread([this, id] { Complete(id, {}); });
}

void HttpClient::Finish() { _workers->Finish(); }

void HttpClient::Complete(RequestId id, HttpResponse response) {
  // Taking the entry out before the callback makes a second completion find nothing, and lets the
  // callback send or cancel requests.
  const auto entry = _pending.extract(id);
  if (!entry || !entry.mapped().Done) return;
  // An answer that was already on its way when Cancel came is dropped here.
  if (entry.mapped().Stop.stop_requested()) response = {.Error = "Cancelled"};
  entry.mapped().Done(std::move(response));
}

}  // namespace platform
