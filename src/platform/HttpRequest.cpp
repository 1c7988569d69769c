/*
 * Checks and stores request headers and percent-encodes text, using one set of plain characters
 * for both header names and URLs.
 */
#include "platform/HttpRequest.h"

#include <algorithm>

#include <fmt/format.h>
#include <strings.h>

namespace platform {
namespace {

bool IsUnreserved(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Refusing line breaks keeps a value from starting another header. Being unsigned, bytes from 0x80
// up pass.
bool IsControl(unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7f; }

}  // namespace

bool HttpRequest::SetHeader(std::string_view name, std::string_view value) {
  if (name.empty() || !std::ranges::all_of(name, IsUnreserved) || std::ranges::any_of(value, IsControl)) return false;
  std::string key(name);
  // Header names ignore case, so "accept" replaces "Accept".
  std::erase_if(Headers, [&](const auto& header) { return strcasecmp(header.first.c_str(), key.c_str()) == 0; });
  Headers.emplace_back(std::move(key), value);
  return true;
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Without the cast, a negative char would not give two digits.
    escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace platform
