/*
 * Picks the route for a request and gathers its arguments. Match cuts the query off the target,
 * splits the path at slashes and tries the routes in the order they were added. The first with a
 * fitting path and method wins, and only then are the request's arguments replaced.
 */
#include "server/Router.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace server {
namespace {

using Arguments = std::map<std::string, std::string>;

// The pieces point into `text`, which must outlive them. Empty pieces are kept: "/api/" gives "",
// "api" and "", so a trailing slash matters.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must be hexadecimal, or the percent sign stays as it is: "%2F" becomes "/", but
    // "%2" and "%zz" are unchanged.
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

/// Segments are decoded after the split, so an escaped slash stays inside its segment.
std::optional<Arguments> MatchPath(std::string_view pattern, const std::vector<std::string_view>& segments) {
  const std::vector<std::string_view> wanted = Split(pattern, '/');
  if (wanted.size() != segments.size()) return std::nullopt;
  Arguments arguments;
  for (size_t i = 0; i < wanted.size(); ++i) {
    // A placeholder also takes an empty segment, so handlers must check the value.
    if (wanted[i].starts_with('{')) {
      arguments[std::string(wanted[i].substr(1, wanted[i].size() - 2))] = PercentDecode(segments[i]);
    } else if (wanted[i] != segments[i]) {
      return std::nullopt;
    }
  }
  return arguments;
}

void AddQuery(std::string query, Arguments& arguments) {
  // This comes before decoding, so that an escaped plus, "%2B", remains a plus.
  std::ranges::replace(query, '+', ' ');
  for (const std::string_view pair : Split(query, '&')) {
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    // emplace keeps an existing entry: a query cannot override a path placeholder, and the first
    // of repeated names counts.
    arguments.emplace(PercentDecode(pair.substr(0, equals)), PercentDecode(pair.substr(equals + 1)));
  }
}

}  // namespace

void Router::Add(Route route) { _routes.push_back(std::move(route)); }

const Route& Router::Match(Request& request) const {
  const size_t queryStart = request.Target.find('?');
  const auto segments = Split(std::string_view(request.Target).substr(0, queryStart), '/');
  bool isPathKnown = false;
  for (const Route& route : _routes) {
    std::optional<Arguments> arguments = MatchPath(route.Path, segments);
    if (!arguments) continue;
    isPathKnown = true;
    if (route.Method != request.Method) continue;
    request.Arguments = std::move(*arguments);
    if (queryStart != std::string::npos) AddQuery(request.Target.substr(queryStart + 1), request.Arguments);
    // The reference points into _routes, so a later Add may invalidate it.
    return route;
  }
  if (isPathKnown) throw Refusal(Status::MethodNotAllowed, "this path does not take that method");
  throw Refusal(Status::NotFound, "no such path");
}

}  // namespace server
