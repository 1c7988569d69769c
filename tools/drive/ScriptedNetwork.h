#pragma once

#include <string>
#include <vector>

#include "platform/HttpClient.h"

namespace drive {

/// The answers and delays that a script has lined up. Each is used up by the first request that it fits.
class ScriptedNetwork {
 public:
  /// Whether every request that is not served from here runs into its time-out.
  bool Dead = false;
  /// How long every answer is held back.
  double LagSeconds = 0;
  /// How many in a hundred requests are answered with garbage in the server's place.
  int GarbagePercent = 0;

  void Serve(std::string method, std::string path, platform::HttpResponse answer);
  void Delay(std::string path, double seconds);

  platform::HttpClient::Interference Intercept(const platform::HttpRequest& request);

 private:
  struct Rule {
    /// Empty for any.
    std::string Method;
    std::string Path;
    platform::HttpResponse Answer;
    double Seconds = 0;
  };

  static std::optional<Rule> Take(std::vector<Rule>& rules, const platform::HttpRequest& request);

  std::vector<Rule> _answers;
  std::vector<Rule> _delays;
};

}  // namespace drive
