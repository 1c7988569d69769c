/*
 * Does the work that must precede a call to the plug-in: it makes the message receiver and turns
 * token sets and event parameters into JSON the plug-in is handed.
 */
#include "ads/sdk/VySdkBase.h"

#include <stdexcept>

#include "ads/sdk/VySdkCallbacks.h"

namespace VySdk {

using platform::Json;

void VySdkBase::InitCallbacks() {
  // Kept across calls, so that only the first one creates an object; this runs before every
  // operation.
  static engine::Handle<VySdkCallbacks> made;
  if (made) return;
  made = engine::SceneObject::Create(VySdkCallbacks::OBJECT_NAME)->Add<VySdkCallbacks>();
  // The first component to run OnCreate holds Instance. If the scene already had one, the new
  // component differs from it and the error is logged, while the earlier one goes on receiving.
  if (made != VySdkCallbacks::Instance()) {
    engine::Log::Error("There is a VySdkCallbacks already. Please remove the extra one from the scene.");
  }
}

Json VySdkBase::ToNative(const VyAttributionTokens& tokens) {
  // An unset token becomes null, so its key is still present.
  const auto text = [](const VyAttributionTokens::Token& token) { return token ? Json(*token) : Json(); };
  return {
      {"class", "com.vysdk.ads.VyAttributionTokens$Builder"},
      {"tokenOfTop10", text(tokens.Top10Token)},
      {"tokenOfTop20", text(tokens.Top20Token)},
      {"tokenOfTop30", text(tokens.Top30Token)},
      {"tokenOfTop40", text(tokens.Top40Token)},
      {"tokenOfTop50", text(tokens.Top50Token)},
      {"tokenOfTop60", text(tokens.Top60Token)},
      {"tokenOfAdImpressionRevenue", text(tokens.ADImpressionRevenueToken)},
      {"tokenOfTotalAdsRevenue001", text(tokens.TotalAdsRevenue001Token)},
      {"tokenOfTotalAdsRevenueFB", text(tokens.TotalAdsRevenueSocialToken)},
      {"tokenOfTotalAdsRevenueM", text(tokens.TotalAdsRevenueMToken)},
      {"tokenOfTotalAdsRevenueN", text(tokens.TotalAdsRevenueNToken)},
      {"build", nullptr},
  };
}

Json VySdkBase::ToBundle(const Json& parameters) {
  // Only the direct values are checked: {"level": 3} passes, while {"levels": [3]} or a null value
  // throws. Null parameters have nothing to loop over and are returned as they are.
  for (const Json& value : parameters) {
    if (!value.is_string() && !value.is_number() && !value.is_boolean()) {
      throw std::invalid_argument("Only string、int、long、float、double、bool are supported");
    }
  }
  return parameters;
}

}  // namespace VySdk
