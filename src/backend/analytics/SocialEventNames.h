#pragma once

#include <set>
#include <string>

/// The events that the social-login service takes.
class SocialEventNames {
 public:
  static const std::set<std::string>& Events();
};
