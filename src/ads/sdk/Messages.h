#pragma once

#include <optional>
#include <string>

#include "platform/Json.h"

namespace VySdk {

/// The members of the plug-in's messages.
struct Messages {
  static constexpr const char* CallbackPropsType = "type";
  static constexpr const char* CallbackPropsAdId = "ad_id";
  static constexpr const char* CallbackPropsError = "error";
  static constexpr const char* CallbackPropsRewardLabel = "reward_label";
  static constexpr const char* CallbackPropsRewardAmount = "reward_amount";
  static constexpr const char* CallbackPropsIsSubjectToGdpr = "isSubjectToGDPR";
  static constexpr const char* CallbackPropsAdEventKey = "ad_event_key";
  static constexpr const char* CallbackPropsAdEventParams = "ad_event_params";
  /// The one type that raises no event. It carries the last two members.
  static constexpr const char* CallbackTypeAdEvent = "OnAdEventCallback";
};

struct VySdkUtils {
  /// Null unless the text is a JSON object. No text at all gives an empty one.
  static platform::Json Json2Dict(const std::optional<std::string>& text);
};

/// Readers of a message. One without a fallback throws when its member is missing.
namespace Utils::Extensions {

std::string CallbackType(const platform::Json& message);
std::string AdID(const platform::Json& message);
std::string RewardLabel(const platform::Json& message);
std::optional<std::string> AdError(const platform::Json& message);
/// -1 unless it is a whole number of 32 bits.
int RewardAmount(const platform::Json& message);
/// False unless it is the boolean true.
bool ShouldShow(const platform::Json& message);
std::optional<std::string> AdEventKey(const platform::Json& message);
platform::Json AdEventParams(const platform::Json& message);

}  // namespace Utils::Extensions
}  // namespace VySdk
