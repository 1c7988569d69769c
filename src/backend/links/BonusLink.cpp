#include "backend/links/BonusLink.h"

#include <algorithm>
#include <cctype>

#include "platform/HttpRequest.h"

namespace {

bool IsScheme(std::string_view text) {
  const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) && std::ranges::all_of(text, isAllowed);
}

/// Empty for a text that is no absolute address, or has no path.
std::string_view PathOf(std::string_view link) {
  link = link.substr(0, link.find_first_of("?#"));
  const size_t colon = link.find(':');
  if (colon == std::string_view::npos || !IsScheme(link.substr(0, colon))) return {};
  link.remove_prefix(colon + 1);
  if (!link.starts_with("//")) return link;
  return link.substr(std::min(link.find('/', 2), link.size()));
}

bool StartsWithEscape(std::string_view text) {
  const auto isDigit = [](unsigned char c) { return std::isxdigit(c) != 0; };
  return text.size() >= 3 && text[0] == '%' && isDigit(text[1]) && isDigit(text[2]);
}

}  // namespace

std::optional<std::string> BonusLink::TokenOf(std::string_view link) {
  std::string_view path = PathOf(link);
  if (!path.starts_with("/b/") && !path.starts_with("/B/")) return std::nullopt;
  path.remove_prefix(std::string_view("/b/").size());
  if (path.ends_with('/')) path.remove_suffix(1);
  if (path.find('/') != std::string_view::npos) return std::nullopt;
  return EncodeToken(path);
}

std::optional<std::string> BonusLink::EncodeToken(std::string_view token) {
  std::string encoded;
  int dots = 0;
  bool hasOnlyDots = true;
  while (!token.empty()) {
    const bool isEscape = StartsWithEscape(token);
    const std::string_view unit = token.substr(0, isEscape ? 3 : 1);
    token.remove_prefix(unit.size());
    encoded += isEscape ? std::string(unit) : platform::EscapeUrl(unit);
    if (unit == "." || unit == "%2e" || unit == "%2E") {
      ++dots;
    } else {
      hasOnlyDots = false;
    }
  }
  if (hasOnlyDots && dots <= 2) return std::nullopt;
  return encoded;
}
