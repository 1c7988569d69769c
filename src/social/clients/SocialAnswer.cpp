/*
 * Sends requests through the network manager and wraps what comes back. `Get`, `Post` and `Put`
 * all pass through `Receive`, which decides how much of the reply is kept, and the readers then
 * look values up through `At`.
 */
#include "social/clients/SocialAnswer.h"

#include "backend/account/AccountManager.h"
#include "core/Managers.h"
#include "core/utils/JsonUtils.h"

using engine::Task;

Task<SocialAnswer> SocialAnswer::Get(std::string path) { return Receive(Managers::Network->GetAsync(std::move(path))); }

Task<SocialAnswer> SocialAnswer::Post(std::string path, platform::Json body) {
  return Receive(Managers::Network->PostAsync(std::move(path), std::move(body)));
}

Task<SocialAnswer> SocialAnswer::Put(std::string path, platform::Json body) {
  return Receive(Managers::Network->PUTAsync(std::move(path), std::move(body)));
}

Task<SocialAnswer> SocialAnswer::Receive(Task<ServerAnswer> request) {
  // Taken before the wait and compared after it, so a reply meant for the former account leaves
  // status 0.
  const int64_t userId = Managers::Account->GetUserId();
  const ServerAnswer received = co_await request;
  SocialAnswer answer;
  if (userId != Managers::Account->GetUserId()) co_return answer;
  answer._status = received.Status;
  // A failed request keeps its status for `Code`, but its text is not parsed.
  if (!received.IsOk() || received.Text.empty()) co_return answer;
  std::optional<nlohmann::json> body = JsonUtils::Parse(received.Text);
  // A fresh answer, because `answer` already carries the OK status.
  if (!body) co_return SocialAnswer();
  answer._body = std::move(*body);
  co_return answer;
}

// The static null lets a missing path return a reference that outlives the call.
const nlohmann::json& SocialAnswer::At(const std::string& path) const {
  static const nlohmann::json ABSENT;
  const nlohmann::json::json_pointer pointer(path);
  return _body.contains(pointer) ? _body[pointer] : ABSENT;
}
