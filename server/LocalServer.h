#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/Options.h"

namespace httplib {
class Server;
}

namespace server {

class Api;

/// Serves the Api over HTTP on threads of its own, for as long as it lives.
class LocalServer {
 public:
  /// Listens when it returns. Throws when the database cannot be opened or the port is taken.
  explicit LocalServer(const Options& options);
  /// Finishes the requests under way.
  ~LocalServer();

  /// Such as "http://127.0.0.1:41234". The game's paths are below "/api/".
  const std::string& Origin() const { return _origin; }

 private:
  void AddHandlers();
  void Bind(const Options& options);

  std::unique_ptr<Api> _api;
  std::unique_ptr<httplib::Server> _http;
  std::string _origin;
  std::thread _listener;
};

}  // namespace server
