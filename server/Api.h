#pragma once

#include <mutex>

#include "server/Context.h"
#include "server/Router.h"

namespace server {

/// Every service of the server, without the network: a request goes in and a response comes out.
class Api {
 public:
  /// Throws when the database cannot be opened.
  explicit Api(Options options);

  /// Never throws, and may be called from any thread. A request changes everything it should, or nothing.
  Response Handle(Request request);

 private:
  Response Dispatch(Request& request);

  std::mutex _mutex;
  Context _context;
  Router _router;
};

}  // namespace server
