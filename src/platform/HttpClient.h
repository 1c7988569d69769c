#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>

#include "platform/HttpRequest.h"

namespace platform {

class WorkerPool;

/// Sends web requests without holding up the frame. Main thread only.
class HttpClient {
 public:
  using RequestId = uint64_t;
  using Callback = std::function<void(HttpResponse)>;

  /// What a test does to one request.
  struct Interference {
    /// Given in place of the network's answer.
    std::optional<HttpResponse> Answer;
    /// Holds the answer back. From the request's time-out on, no answer comes.
    double DelaySeconds = 0;
  };

  /// Without `threads`, requests wait for Finish and then go out one after the other.
  explicit HttpClient(bool threads);
  ~HttpClient();

  /// `done` runs exactly once, on the main thread in a later frame, however the request ends.
  RequestId Send(HttpRequest request, Callback done = {});
  /// Ends a request early, with status 0. Does nothing if it is over.
  void Cancel(RequestId id);
  /// Returns once every request sent so far has been answered or has failed.
  void Finish();

  /// If set, is asked about every request.
  std::function<Interference(const HttpRequest&)> Intercept;

 private:
  struct Pending {
    Callback Done;
    std::stop_source Stop;
  };

  void Complete(RequestId id, HttpResponse response);

  std::map<RequestId, Pending> _pending;
  RequestId _lastId = 0;
  std::unique_ptr<WorkerPool> _workers;
};

HttpClient& Http();

}  // namespace platform
