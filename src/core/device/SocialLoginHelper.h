#pragma once

#include <string>

/// Opens a page on the social network.
class SocialLoginHelper {
 public:
  /// The product's own page.
  static void OpenFbPage();
  static void OpenFbPage(const std::string& pageId, const std::string& username) { OpenFbOnAnd(pageId, username); }
  static void OpenFbOnAnd(const std::string& pageId, const std::string& username);
};
