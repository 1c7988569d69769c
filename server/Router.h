#pragma once

#include <string>
#include <vector>

#include "server/Context.h"
#include "server/Request.h"

namespace server {

enum class Access {
  /// Anybody may call. A valid session token still fills Request::UserId.
  Open,
  /// Refused without a valid session token.
  Session,
};

/// One path that the server answers.
struct Route {
  static constexpr size_t DEFAULT_MAX_BODY = 64 * 1024;

  std::string Method;
  /// Such as "/api/team/{id}/members". A segment in braces matches anything and becomes an argument.
  std::string Path;
  Access Needs;
  Response (*Handler)(Context&, const Request&);
  size_t MaxBody = DEFAULT_MAX_BODY;
};

/// Finds the route of a request; of several that match, the one added first.
class Router {
 public:
  void Add(Route route);
  /// Fills the request's arguments. Throws a Refusal when no route has this path and method.
  const Route& Match(Request& request) const;

 private:
  std::vector<Route> _routes;
};

}  // namespace server
