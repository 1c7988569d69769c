#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "server/Response.h"

namespace server {

/// One request as a handler sees it. The accessors throw a Refusal on bad input.
struct Request {
  /// The body, which must be a JSON object.
  Json JsonBody() const;
  /// Empty when absent. `name` is in lower case.
  std::string Header(const std::string& name) const;
  std::string SessionToken() const { return Header("x-qkx-session-token"); }
  /// An argument as a whole number from `min` to `max`.
  int64_t IntArgument(const std::string& name, int64_t min, int64_t max) const;

  std::string Method;
  /// The path and query as sent, still percent-encoded.
  std::string Target;
  /// By lower-case name.
  std::map<std::string, std::string> Headers;
  std::string Body;
  /// The fields and files of a multipart form, by field name.
  std::map<std::string, std::string> Form;

  /// Filled by the router: the query's values and the path's {placeholders}, decoded.
  std::map<std::string, std::string> Arguments;
  /// Filled by the router: the caller's account, or 0 on an open path called without a session.
  int64_t UserId = 0;
  int64_t SessionId = 0;
};

/// A text member of at most `maxBytes`; empty when absent or null. Throws a Refusal for anything else.
std::string TextMember(const Json& object, const std::string& name, size_t maxBytes);
/// A whole number from `min` to `max`. Throws a Refusal for anything else, and when it is absent.
int64_t IntMember(const Json& object, const std::string& name, int64_t min, int64_t max);

}  // namespace server
