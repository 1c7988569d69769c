#include "economy/store/OwedProducts.h"

#include <algorithm>
#include <sstream>

#include "backend/data/UserDataKeys.h"
#include "core/utils/TextUtils.h"
#include "platform/Preferences.h"

using platform::Prefs;

namespace {

void Store(const std::vector<std::string>& ids) {
  if (ids.empty()) return Prefs().DeleteKey(UserDataKeys::OwedProducts);
  Prefs().SetString(UserDataKeys::OwedProducts, TextUtils::FormatStrings(ids, ","));
}

}  // namespace

std::vector<std::string> OwedProducts::All() {
  std::vector<std::string> ids;
  std::istringstream list(Prefs().GetString(UserDataKeys::OwedProducts));
  for (std::string id; std::getline(list, id, ',');) ids.push_back(id);
  return ids;
}

void OwedProducts::Add(const std::string& id) {
  std::vector<std::string> ids = All();
  ids.push_back(id);
  Store(ids);
  Prefs().Save();
}

void OwedProducts::Remove(const std::string& id) {
  std::vector<std::string> ids = All();
  if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
  Store(ids);
}
