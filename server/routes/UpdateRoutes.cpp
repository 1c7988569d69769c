// The notice about a newer version of the game.

#include <stdexcept>

#include "server/routes/Routes.h"

namespace server {
namespace {

// Without a notice the answer is a plain Ok with no `result`. Otherwise the text is parsed anew
// for each request, relying on the check in AddUpdateRoutes.
Response CheckUpdate(Context& context, const Request&) {
  if (context.Settings.UpdateNotice.empty()) return Response::Ok();
  return Response::Ok({{"result", Json::parse(context.Settings.UpdateNotice)}});
}

}  // namespace

void AddUpdateRoutes(Router& router, Context& context) {
  const std::string& notice = context.Settings.UpdateNotice;
  // With `false` as its last argument the parser does not throw but returns a discarded value,
  // which is no object. Malformed text and valid JSON such as [1] thus end in the same error, at
  // start-up.
  if (!notice.empty() && !Json::parse(notice, nullptr, false).is_object()) {
    throw std::invalid_argument("the update notice must be a JSON object");
  }
  router.Add({"GET", "/api/checkUpdate", Access::Open, CheckUpdate});
}

}  // namespace server
