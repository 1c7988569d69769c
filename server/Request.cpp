/*
 * Checks what a caller sent before a handler relies on it. JsonBody yields an object, from which
 * TextMember and IntMember then take single members, while IntArgument reads the text that the
 * router put into Arguments. Bad input ends in a Refusal with BadRequest, but Header gives empty
 * text for a missing name.
 */
#include "server/Request.h"

#include <charconv>

#include <fmt/format.h>

namespace server {
namespace {

/// Copying and writing JSON recurse, so unbounded nesting would overflow the stack.
constexpr int MAX_JSON_DEPTH = 32;

}  // namespace

Json Request::JsonBody() const {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > MAX_JSON_DEPTH) throw Refusal(Status::BadRequest, "the body is nested too deeply");
    return true;
  };
  // With exceptions off, malformed JSON gives a discarded value, which is no object and so is
  // refused below.
  Json body = Json::parse(Body, limitDepth, false);
  if (!body.is_object()) throw Refusal(Status::BadRequest, "the body must be a JSON object");
  return body;
}

std::string Request::Header(const std::string& name) const {
  const auto found = Headers.find(name);
  return found == Headers.end() ? "" : found->second;
}

int64_t Request::IntArgument(const std::string& name, int64_t min, int64_t max) const {
  if (const auto found = Arguments.find(name); found != Arguments.end()) {
    const std::string& text = found->second;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first byte that does not fit, so "12x" gives 12 without an error and
    // only the end check refuses it.
    if (error == std::errc() && end == text.data() + text.size() && value >= min && value <= max) return value;
  }
  throw Refusal(Status::BadRequest, fmt::format("{} must be a number from {} to {}", name, min, max));
}

std::string TextMember(const Json& object, const std::string& name, size_t maxBytes) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return "";
  // The limit counts bytes, not characters: "é" in UTF-8 takes two.
  if (!found->is_string() || found->get_ref<const std::string&>().size() > maxBytes) {
    throw Refusal(Status::BadRequest, fmt::format("{} must be a text of at most {} bytes", name, maxBytes));
  }
  return *found;
}

int64_t IntMember(const Json& object, const std::string& name, int64_t min, int64_t max) {
  const auto member = object.find(name);
  // A number written as 3.0 is refused too, since it parses as floating point.
  if (member == object.end() || !member->is_number_integer() || member->get<int64_t>() < min ||
      member->get<int64_t>() > max) {
    throw Refusal(Status::BadRequest, name + " is no whole number in its range");
  }
  return member->get<int64_t>();
}

}  // namespace server
