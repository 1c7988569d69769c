#pragma once

#include <string_view>

#include "platform/HttpRequest.h"

class WebRequestExtension {
 public:
  /// The request goes without the header when its value is empty or the web layer refuses it.
  static void SafeSetRequestHeader(platform::HttpRequest& request, std::string_view name, std::string_view value) {
    if (!value.empty()) request.SetHeader(name, value);
  }
};
