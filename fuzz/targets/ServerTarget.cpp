// The local server's requests, one a line, on an empty database: `PLAYER METHOD PATH [BODY]`.
//
// PLAYER is any word; each is registered at its first request, and "-" sends no token. The method FORM posts the
// members of the body as a form. "BONUS" in a path stands for a good bonus token.

#include <map>

#include <fmt/format.h>

#include "fuzz/Lines.h"
#include "fuzz/Mutator.h"
#include "fuzz/Target.h"
#include "platform/OutsideJson.h"
#include "platform/desktop/TemporaryFolder.h"
#include "server/Api.h"
#include "server/Bonuses.h"

namespace fuzz {
namespace {

using platform::Json;
using server::Status;

constexpr int64_t NOW = 1'772'452'800;
constexpr std::string_view NOBODY = "-";
constexpr std::string_view BONUS = "BONUS";

/// A new server and the players that have called it.
class Visit {
 public:
  /// Whether the server granted the request. It may refuse anything, but never fail.
  bool Send(std::string_view line) {
    const std::string token = TokenOf(TakeWord(line));
    server::Request request{TakeWord(line), TakeWord(line), {{"x-qkx-session-token", token}}, std::string(line)};
    if (const size_t at = request.Target.find(BONUS); at != std::string::npos) {
      request.Target.replace(at, BONUS.size(), CreateBonus());
    }
    if (request.Method == "FORM") TurnIntoForm(request);

    const server::Response response = _api.Handle(request);
    if (response.Code == Status::InternalError) Fail("the server failed on " + request.Target);
    if (response.ContentType == "application/json" && !Json::accept(response.Body)) Fail("the answer is no JSON");
    if (response.Code != Status::Ok) fmt::print(stderr, "{:.80}: {}\n", request.Target, response.Body);
    return response.Code == Status::Ok;
  }

 private:
  static void TurnIntoForm(server::Request& request) {
    request.Method = "POST";
    const Json fields = platform::ParseOutsideJson(std::exchange(request.Body, {}));
    if (!fields.is_object()) return;
    for (const auto& field : fields.items()) {
      request.Form[field.key()] = field.value().is_string() ? field.value().get<std::string>() : field.value().dump();
    }
  }

  std::string TokenOf(const std::string& player) {
    std::string& token = _tokens[player];
    if (token.empty() && player != NOBODY) {
      token = Json::parse(_api.Handle({"POST", "/api/user/register"}).Body).at("Token");
    }
    return token;
  }

  std::string CreateBonus() {
    if (_bonus.empty()) {
      server::Context context(_options);
      _bonus = server::Bonuses(context).Create({{"COINS", 1}});
    }
    return _bonus;
  }

  platform::TemporaryFolder _folder;
  server::Options _options{.DataFolder = _folder.Path(), .Now = [] { return NOW; }, .Seed = 1};
  server::Api _api{_options};
  std::map<std::string, std::string> _tokens;
  std::string _bonus;
};

bool Run(std::string_view input) {
  Visit visit;
  bool isGranted = true;
  for (const std::string& line : SplitLines(input)) isGranted &= visit.Send(Deepened(line));
  return isGranted;
}

std::string Mutate(Mutator& mutator, std::string_view input) {
  constexpr int BEFORE_PATH = 2;
  constexpr int BEFORE_BODY = 3;
  if (mutator.OneIn(20)) return mutator.Bytes(input);
  return mutator.Lines(input, [&](std::string_view line) {
    const bool hasBody = line.find('{') != std::string_view::npos;
    return hasBody && !mutator.OneIn(5) ? BEFORE_BODY : BEFORE_PATH;
  });
}

const TargetEntry SERVER({"server", [] { return Run; }, Mutate});

}  // namespace
}  // namespace fuzz
