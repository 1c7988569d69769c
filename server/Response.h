#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace server {

using Json = nlohmann::ordered_json;

enum class Status {
  Ok = 200,
  BadRequest = 400,
  Unauthorized = 401,
  Forbidden = 403,
  NotFound = 404,
  MethodNotAllowed = 405,
  Conflict = 409,
  LengthRequired = 411,
  PayloadTooLarge = 413,
  UnsupportedMediaType = 415,
  InternalError = 500,
};

/// The answer to one request.
struct Response {
  static Response Ok(const Json& body = Json::object());
  /// The body is {"error": reason}.
  static Response Error(Status status, const std::string& reason);

  Status Code = Status::Ok;
  std::string Body;
  std::string ContentType = "application/json";
};

/// Thrown by a handler to turn a request down. Whatever the handler wrote is undone.
class Refusal : public std::runtime_error {
 public:
  Refusal(Status code, const std::string& reason) : std::runtime_error(reason), Code(code) {}

  Status Code;
};

}  // namespace server
