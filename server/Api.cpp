/*
 * Runs requests one at a time against a single database. Handle takes the lock and turns
 * exceptions into error responses; Dispatch finds the route, checks size and session, and calls
 * the handler inside a transaction.
 */
#include "server/Api.h"

#include <cstdio>

#include <fmt/format.h>

#include "server/Accounts.h"
#include "server/routes/Routes.h"

namespace server {
namespace {

size_t BodySize(const Request& request) {
  size_t size = request.Body.size();
  // Only the contents of form fields count towards the limit, not their names.
  for (const auto& [name, content] : request.Form) size += content.size();
  return size;
}

}  // namespace

Api::Api(Options options) : _context(std::move(options)) {
  Transaction transaction(_context.Db);
  for (const auto addService : SERVICES) addService(_router, _context);
  transaction.Commit();
}

Response Api::Handle(Request request) {
  const std::lock_guard lock(_mutex);
  try {
    return Dispatch(request);
  } catch (const Refusal& refusal) {
    return Response::Error(refusal.Code, refusal.what());
  } catch (const std::exception& error) {
    // The path stays out of the log: it may hold a bonus token.
    std::fputs(fmt::format("server: a request failed: {}\n", error.what()).c_str(), stderr);
    return Response::Error(Status::InternalError, "the server failed");
  }
}

Response Api::Dispatch(Request& request) {
  const Route& route = _router.Match(request);
  if (BodySize(request) > route.MaxBody) throw Refusal(Status::PayloadTooLarge, "the body is too large");

  Transaction transaction(_context.Db);
  // User id 0 stands for nobody, as the table numbers its users from 1. Routes that need no
  // session still learn who is calling if the token is known.
  const Session session = Accounts(_context).FindSession(request.SessionToken()).value_or(Session{});
  if (route.Needs == Access::Session && session.UserId == 0) {
    throw Refusal(Status::Unauthorized, "the session token is missing or unknown");
  }
  request.UserId = session.UserId;
  request.SessionId = session.Id;
  Response response = route.Handler(_context, request);
  // A handler that throws skips this, so its changes are not committed.
  transaction.Commit();
  return response;
}

}  // namespace server
