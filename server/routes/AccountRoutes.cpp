// Registration, the profile, binding to a login and deletion.

#include <algorithm>

#include "server/Accounts.h"
#include "server/StandInProof.h"
#include "server/routes/Routes.h"

namespace server {
namespace {

constexpr size_t MAX_NAME_BYTES = 96;
constexpr size_t MAX_AVATAR_BYTES = 1024;
constexpr size_t MAX_PROOF_BYTES = 4096;

Json Profile(const User& user) { return {{"Id", user.Id}, {"Name", user.Name}, {"Avatar", user.Avatar}}; }

Json ProfileWithNewSession(Accounts& accounts, const User& user) {
  Json profile = Profile(user);
  profile["Token"] = accounts.OpenSession(user.Id);
  return profile;
}

std::string CheckedName(std::string name) {
  const bool hasControl = std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\x7f'; });
  if (hasControl || name.size() > MAX_NAME_BYTES || name.find_first_not_of(' ') == std::string::npos) {
    throw Refusal(Status::BadRequest, "the name is blank, too long or holds control characters");
  }
  return name;
}

Response Register(Context& context, const Request& request) {
  // The body describes the device. It must be well-formed, but none of it is kept.
  if (!request.Body.empty()) request.JsonBody();
  Accounts accounts(context);
  return Response::Ok(ProfileWithNewSession(accounts, accounts.Create()));
}

Response Info(Context& context, const Request& request) {
  return Response::Ok({{"payload", {{"user", Profile(Accounts(context).Get(request.UserId))}}}});
}

Response Update(Context& context, const Request& request) {
  const Json body = request.JsonBody();
  Accounts(context).Update({request.UserId, CheckedName(TextMember(body, "name", MAX_NAME_BYTES)),
                            TextMember(body, "avatar", MAX_AVATAR_BYTES)});
  return Response::Ok();
}

Response Delete(Context& context, const Request& request) {
  Accounts(context).Delete(request.UserId);
  return Response::Ok();
}

/// Answers the account of the login. A login seen for the first time takes over the caller's account.
///
/// A device that registered with another server, such as the one inside its own game, has a token that is unknown here
/// and never registers again. Its proof alone lets it in, to that login's account or to a new one.
Response Bind(Context& context, const Request& request, const std::string& provider, const std::string& proofMember) {
  if (request.SessionToken().empty()) throw Refusal(Status::Unauthorized, "the session token is missing");
  const Json body = request.JsonBody();
  const std::optional<std::string> subject = StandInProof::NameIn(TextMember(body, proofMember, MAX_PROOF_BYTES));
  if (!subject) throw Refusal(Status::Forbidden, "only the proofs of the sign-in stand-in are accepted");

  Accounts accounts(context);
  std::optional<int64_t> userId = accounts.FindLogin(provider, *subject);
  if (!userId) {
    // A second person at the same provider must not inherit the first one's account.
    const bool keepsAccount = request.UserId != 0 && !accounts.HasLogin(request.UserId, provider);
    User user = keepsAccount ? accounts.Get(request.UserId) : accounts.Create();
    user.Name = CheckedName(*subject);
    if (user.Avatar.empty()) user.Avatar = TextMember(body, "avatar", MAX_AVATAR_BYTES);
    accounts.Update(user);
    accounts.AddLogin(user.Id, provider, *subject);
    userId = user.Id;
  }
  return Response::Ok({{"user", ProfileWithNewSession(accounts, accounts.Get(*userId))}});
}

Response BindFacebook(Context& context, const Request& request) {
  return Bind(context, request, "facebook", "accessToken");
}
Response BindGoogle(Context& context, const Request& request) { return Bind(context, request, "google", "idToken"); }
Response BindApple(Context& context, const Request& request) {
  return Bind(context, request, "apple", "identityToken");
}

}  // namespace

void AddAccountRoutes(Router& router, Context& context) {
  Accounts(context).CreateTables();
  router.Add({"POST", "/api/user/register", Access::Open, Register});
  router.Add({"GET", "/api/user/info", Access::Session, Info});
  router.Add({"POST", "/api/user/update", Access::Session, Update});
  router.Add({"POST", "/api/user/bindFacebook", Access::Open, BindFacebook});
  router.Add({"POST", "/api/user/bindGoogle", Access::Open, BindGoogle});
  router.Add({"POST", "/api/user/bindApple", Access::Open, BindApple});
  router.Add({"DELETE", "/api/user", Access::Session, Delete});
}

}  // namespace server
