/*
 * Parses the plug-in's message text and reads typed members out of it. The readers go through
 * Member or look a key up themselves, and that decides whether an absent member throws or gives a
 * fallback.
 */
#include "ads/sdk/Messages.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "backend/analytics/EventParams.h"
#include "platform/OutsideJson.h"

namespace VySdk {

using platform::Json;

Json VySdkUtils::Json2Dict(const std::optional<std::string>& text) {
  if (!text) return Json::object();
  Json parsed = platform::ParseOutsideJson(*text);
  return parsed.is_object() ? parsed : Json();
}

namespace Utils::Extensions {
namespace {

// Gives a reference into the message, so the message must outlive the result.
const Json& Member(const Json& message, const char* key) {
  if (!message.contains(key)) throw std::invalid_argument(fmt::format("an ad message lacks \"{}\"", key));
  return message[key];
}

// A member that is present but null gives no text, while an absent one still throws in Member.
std::optional<std::string> TextOrNull(const Json& message, const char* key) {
  const Json& value = Member(message, key);
  return value.is_null() ? std::nullopt : std::optional(ParamText(value));
}

std::string Text(const Json& message, const char* key) {
  if (auto text = TextOrNull(message, key)) return *text;
  throw std::invalid_argument(fmt::format("an ad message's \"{}\" is null", key));
}

}  // namespace

std::string CallbackType(const Json& message) { return Text(message, Messages::CallbackPropsType); }

std::string AdID(const Json& message) { return Text(message, Messages::CallbackPropsAdId); }

std::string RewardLabel(const Json& message) { return Text(message, Messages::CallbackPropsRewardLabel); }

std::optional<std::string> AdError(const Json& message) { return TextOrNull(message, Messages::CallbackPropsError); }

int RewardAmount(const Json& message) {
  using Limits = std::numeric_limits<int>;
  const auto amount = message.find(Messages::CallbackPropsRewardAmount);
  if (amount == message.end() || !amount->is_number()) return -1;
  // JSON does not tell 5 from 5.0, and a plug-in may write either.
  const auto value = amount->get<double>();
  // The range is checked before the cast because converting an oversized double to int is
  // undefined. So 5.0 gives 5, while 5.5 and 3000000000 give -1.
  const bool isWhole = value == std::trunc(value);
  return isWhole && value >= Limits::min() && value <= Limits::max() ? static_cast<int>(value) : -1;
}

bool ShouldShow(const Json& message) {
  const auto subject = message.find(Messages::CallbackPropsIsSubjectToGdpr);
  // Comparing with true, instead of converting, lets a value of another type count as false
  // without throwing.
  return subject != message.end() && *subject == true;
}

std::optional<std::string> AdEventKey(const Json& message) {
  return TextOrNull(message, Messages::CallbackPropsAdEventKey);
}

// Parameters of another type become an empty object, but an absent member throws.
Json AdEventParams(const Json& message) {
  const Json& parameters = Member(message, Messages::CallbackPropsAdEventParams);
  return parameters.is_object() ? parameters : Json::object();
}

}  // namespace Utils::Extensions
}  // namespace VySdk
