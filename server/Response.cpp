/*
 * Writes answers as compact JSON, replacing bytes that are not valid UTF-8, on which dump would
 * otherwise throw.
 */
#include "server/Response.h"

namespace server {

Response Response::Ok(const Json& body) {
  return {Status::Ok, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Response Response::Error(Status status, const std::string& reason) {
  Response response = Ok({{"error", reason}});
  response.Code = status;
  return response;
}

}  // namespace server
