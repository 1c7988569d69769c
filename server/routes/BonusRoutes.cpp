// Bonus links: what a token grants, and using it up.

#include "server/Bonuses.h"
#include "server/routes/Routes.h"

namespace server {
namespace {

// The route's pattern has a {token} part, which is where the argument comes from. Looking at a
// bonus does not go through Consume.
Response Describe(Context& context, const Request& request) {
  return Response::Ok({{"payload", Bonuses(context).Describe(request.Arguments.at("token"))}});
}

// Turns the status from Bonuses::Consume into an answer: Unknown becomes a 404, Consumed a
// conflict, and any other status a plain success.
Response Consume(Context& context, const Request& request) {
  const BonusStatus before = Bonuses(context).Consume(request.Arguments.at("token"));
  if (before == BonusStatus::Unknown) throw Refusal(Status::NotFound, "no such bonus");
  if (before == BonusStatus::Consumed) throw Refusal(Status::Conflict, "the bonus was already consumed");
  return Response::Ok();
}

}  // namespace

void AddBonusRoutes(Router& router, Context& context) {
  // The tables come before the routes, so no handler is registered without them.
  Bonuses(context).CreateTables();
  router.Add({"GET", "/api/bonus/consume/{token}/multiple", Access::Session, Describe});
  router.Add({"POST", "/api/bonus/consume/{token}", Access::Session, Consume});
}

}  // namespace server
