/*
 * Replaces built-in defaults with the values in the settings store, then derives two service
 * addresses from the server's. The server address must reach its final form first, because the
 * fallbacks for both services are cut from it. The service addresses are empty until `Load` has
 * run.
 */
#include "core/ProjectConstants.h"

#include <utility>

#include "platform/SettingsStore.h"

namespace {

// The fallback is returned as it is, so the caller must pass one that already ends in "/".
std::string ServiceUrl(const char* key, const std::string& fallback) {
  const std::string url = platform::Settings().GetString(key);
  if (url.empty()) return fallback;
  return url.ends_with('/') ? url : url + '/';
}

}  // namespace

void ProjectConstants::Load() {
  const std::pair<const char*, std::string*> settings[] = {{platform::SettingsStore::SERVER, &SERVER_BASE_URL},
                                                           {"privacy_url", &PRIVACY_URL},
                                                           {"terms_url", &TERMS_URL},
                                                           {"share_url", &SHARE_URL},
                                                           {"attribution_app_token", &ATTRIBUTION_APP_TOKEN},
                                                           {"feedback_api_key", &FEEDBACK_API_KEY},
                                                           {"feedback_md5_key", &FEEDBACK_MD5_KEY},
                                                           {"apple_id", &APPLE_ID},
                                                           {"social_page_id", &SOCIAL_PAGE_ID},
                                                           {"social_page_name", &SOCIAL_PAGE_NAME}};
  for (const auto& [key, constant] : settings) {
    std::string value = platform::Settings().GetString(key);
    // An empty value counts as unset, so a setting cannot blank out a default.
    if (!value.empty()) *constant = std::move(value);
  }

  // The setting may name just the server.
  if (!SERVER_BASE_URL.ends_with('/')) SERVER_BASE_URL += '/';
  // "host" has become "host/" and now becomes "host/api/"; "host/api" needed just the slash.
  if (!SERVER_BASE_URL.ends_with("/api/")) SERVER_BASE_URL += "api/";

  // The search runs from the end, where "api/" is now certain to be: "host/api/" gives "host/".
  const std::string serverRoot = SERVER_BASE_URL.substr(0, SERVER_BASE_URL.rfind("api/"));
  FEEDBACK_SERVICE_URL = ServiceUrl("feedback_service_url", serverRoot + "feedback/");
  FILE_SERVICE_URL = ServiceUrl("file_service_url", serverRoot + "files/");
}
