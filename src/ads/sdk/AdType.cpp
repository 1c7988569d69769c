/*
 * Defines the shared slot instances and builds a slot's text from its kind and name. Constant
 * initialization makes the slots usable even while other files' static objects are being
 * constructed.
 */
#include "ads/sdk/AdType.h"

#include "engine/base/EnumNames.h"

namespace VySdk {

constinit const AdType::Banner AdType::Banner::Default("Default");
constinit const AdType::Interstitial AdType::Interstitial::Default("Default");
constinit const AdType::Interstitial AdType::Interstitial::Open("Open");
constinit const AdType::RewardedVideo AdType::RewardedVideo::MainRewarded("MainRewarded");
constinit const AdType::MRec AdType::MRec::Default("Default");

std::string AdType::ToString() const { return std::string(engine::EnumName(Kind)) + "_" + value; }

}  // namespace VySdk
