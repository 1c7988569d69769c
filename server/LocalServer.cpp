#include "server/LocalServer.h"

#include <algorithm>
#include <cctype>
#include <future>

#include <fmt/format.h>
#include <httplib.h>

#include "server/Api.h"

namespace server {
namespace {

/// No route takes more; most take far less.
constexpr size_t MAX_BODY_BYTES = 32 * 1024 * 1024;
constexpr size_t WORKER_THREADS = 4;

using HandlerResponse = httplib::Server::HandlerResponse;

Request Convert(const httplib::Request& from) {
  Request request{.Method = from.method, .Target = from.target, .Body = from.body};
  for (const auto& [name, value] : from.headers) {
    std::string lowerName = name;
    std::ranges::transform(name, lowerName.begin(), [](unsigned char c) { return std::tolower(c); });
    request.Headers[lowerName] = value;
  }
  for (const auto& [name, part] : from.files) request.Form[name] = part.content;
  return request;
}

void Send(const Response& response, httplib::Response& to) {
  to.status = static_cast<int>(response.Code);
  to.set_content(response.Body, response.ContentType);
}

}  // namespace

LocalServer::LocalServer(const Options& options)
    : _api(std::make_unique<Api>(options)), _http(std::make_unique<httplib::Server>()) {
  _http->set_payload_max_length(MAX_BODY_BYTES);
  // An idle connection would hold a worker, and hold up the game's exit.
  _http->set_keep_alive_max_count(1);
  _http->set_tcp_nodelay(true);
  AddHandlers();
  Bind(options);

  // The library asks for its workers once it listens; a stop before that moment would be lost.
  const auto listening = std::make_shared<std::promise<void>>();
  _http->new_task_queue = [listening] {
    listening->set_value();
    return new httplib::ThreadPool(WORKER_THREADS);
  };
  std::future<void> started = listening->get_future();
  _listener = std::thread([this] { _http->listen_after_bind(); });
  started.wait();
}

LocalServer::~LocalServer() {
  _http->stop();
  _listener.join();
}

void LocalServer::AddHandlers() {
  const httplib::Server::Handler handle = [this](const httplib::Request& request, httplib::Response& response) {
    Send(_api->Handle(Convert(request)), response);
  };
  _http->Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);

  // The library applies its size limit only to a plain body of declared length, so it may read no other.
  _http->set_pre_routing_handler([handle](const httplib::Request& request, httplib::Response& response) {
    if (request.has_header("Transfer-Encoding")) {
      Send(Response::Error(Status::LengthRequired, "a body needs a Content-Length"), response);
    } else if (request.has_header("Content-Encoding")) {
      Send(Response::Error(Status::UnsupportedMediaType, "a body must not be compressed"), response);
    } else if (!request.has_header("Content-Length")) {
      handle(request, response);
    } else {
      return HandlerResponse::Unhandled;
    }
    return HandlerResponse::Handled;
  });

  _http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return;
    const auto status = static_cast<Status>(response.status);
    const char* reason = status == Status::PayloadTooLarge ? "the body is too large" : "the request is malformed";
    Send(Response::Error(status, reason), response);
  });
}

void LocalServer::Bind(const Options& options) {
  // The library's default would let a second server share the port unnoticed.
  _http->set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  int port = options.Port;
  if (port == 0) {
    port = _http->bind_to_any_port(options.Host);
  } else if (!_http->bind_to_port(options.Host, port)) {
    port = -1;
  }
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.Host, options.Port));
  const bool isIpv6 = options.Host.find(':') != std::string::npos;
  _origin = fmt::format("http://{}:{}", isIpv6 ? "[" + options.Host + "]" : options.Host, port);
}

}  // namespace server
