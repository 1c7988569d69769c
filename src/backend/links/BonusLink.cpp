/*
 * Cuts the bonus token out of a link and converts it between its spelling in a request path and
 * its decoded form. TokenOf isolates the path, requires a single segment below /b/ and hands it to
 * EncodeToken. EncodeToken and DecodeToken both walk the text through TakeUnit, so they agree on
 * what counts as an escape.
 */
#include "backend/links/BonusLink.h"

#include <algorithm>
#include <cctype>

#include "platform/HttpRequest.h"

namespace {

constexpr size_t ESCAPE_LENGTH = 3;

bool IsScheme(std::string_view text) {
  const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) && std::ranges::all_of(text, isAllowed);
}

/// Empty for a text that is no absolute address, or has no path.
std::string_view PathOf(std::string_view link) {
  // The query and fragment go first, so that a colon or slash inside them is not taken for part of
  // the address.
  link = link.substr(0, link.find_first_of("?#"));
  const size_t colon = link.find(':');
  if (colon == std::string_view::npos || !IsScheme(link.substr(0, colon))) return {};
  link.remove_prefix(colon + 1);
  if (!link.starts_with("//")) return link;
  // With "//host/b/x" the search starts behind the two slashes and stops at the one before b.
  // Without a path the result is empty.
  return link.substr(std::min(link.find('/', 2), link.size()));
}

/// Removes the first escape, or else the first character, and gives it.
std::string_view TakeUnit(std::string_view& text) {
  const auto isDigit = [](unsigned char c) { return std::isxdigit(c) != 0; };
  const bool isEscape = text.size() >= ESCAPE_LENGTH && text[0] == '%' && isDigit(text[1]) && isDigit(text[2]);
  const std::string_view unit = text.substr(0, isEscape ? ESCAPE_LENGTH : 1);
  text.remove_prefix(unit.size());
  return unit;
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
  // The check runs on the decoded text, so that "%2E%2E" is refused just as ".." is.
  const std::string decoded = DecodeToken(token);
  if (decoded.empty() || decoded == "." || decoded == "..") return std::nullopt;
  std::string encoded;
  while (!token.empty()) {
    const std::string_view unit = TakeUnit(token);
    // A unit of three characters is an escape and stays as it is, so encoding a token twice does
    // not escape it again.
    encoded += unit.size() == ESCAPE_LENGTH ? std::string(unit) : platform::EscapeUrl(unit);
  }
  return encoded;
}

std::string BonusLink::DecodeToken(std::string_view token) {
  constexpr int HEXADECIMAL = 16;
  std::string decoded;
  while (!token.empty()) {
    const std::string unit(TakeUnit(token));
    decoded +=
        unit.size() == ESCAPE_LENGTH ? static_cast<char>(std::stoi(unit.substr(1), nullptr, HEXADECIMAL)) : unit[0];
  }
  return decoded;
}
