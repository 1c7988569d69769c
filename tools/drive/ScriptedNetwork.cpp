/*
 * Decides how a request is answered and how long that takes. Serve and Delay queue rules, and
 * Intercept uses them up, laying them over the general lag and garbage.
 */
#include "drive/ScriptedNetwork.h"

#include <algorithm>

#include "drive/Garbage.h"

namespace drive {

void ScriptedNetwork::Serve(std::string method, std::string path, platform::HttpResponse answer) {
  if (answer.Status == 0) answer = {.Error = "No answer"};
  _answers.push_back({std::move(method), std::move(path), std::move(answer)});
}

void ScriptedNetwork::Delay(std::string path, double seconds) {
  _delays.push_back({.Path = std::move(path), .Seconds = seconds});
}

platform::HttpClient::Interference ScriptedNetwork::Intercept(const platform::HttpRequest& request) {
  platform::HttpClient::Interference interference{.DelaySeconds = LagSeconds};
  // With garbage off nothing is drawn, so the shared random sequence stays as it was.
  if (GarbagePercent > 0 && platform::Random().Range(0, 100) < GarbagePercent) {
    interference.Answer = GarbageAnswer(platform::Random());
  }
  // A served answer replaces garbage. The lists are separate, so one request can use up a rule of
  // each.
  if (const auto rule = Take(_answers, request)) interference.Answer = rule->Answer;
  if (const auto rule = Take(_delays, request)) interference.DelaySeconds = rule->Seconds;
  // Garbage and served answers get through even on a dead network. Otherwise the time-out replaces
  // any delay.
  if (Dead && !interference.Answer) return {platform::HttpResponse(), request.TimeoutSeconds};
  return interference;
}

// Searches in the order of adding, so two answers for one path go to its first and second request.
// The path may stand anywhere in the URL.
std::optional<ScriptedNetwork::Rule> ScriptedNetwork::Take(std::vector<Rule>& rules,
                                                           const platform::HttpRequest& request) {
  const auto found = std::ranges::find_if(rules, [&](const Rule& rule) {
    return (rule.Method.empty() || rule.Method == request.Method) && request.Url.find(rule.Path) != std::string::npos;
  });
  if (found == rules.end()) return {};
  Rule rule = std::move(*found);
  rules.erase(found);
  return rule;
}

}  // namespace drive
