/*
 * Pairs each required attribution token with its event name and refuses to build a token set that
 * lacks one. GetDic sets what counts as required, and Builder::Build walks that list.
 */
#include "ads/sdk/VyAttributionTokens.h"

#include <stdexcept>

namespace VySdk {

// The order matters to callers in one way: Build reports the earliest gap, so with Top20 and Top50
// both missing the error names Top20.
std::vector<std::pair<std::string, VyAttributionTokens::Token>> VyAttributionTokens::GetDic() const {
  return {
      {VyAdEvents::EventTop10, Top10Token},
      {VyAdEvents::EventTop20, Top20Token},
      {VyAdEvents::EventTop30, Top30Token},
      {VyAdEvents::EventTop40, Top40Token},
      {VyAdEvents::EventTop50, Top50Token},
      {VyAdEvents::EventTop60, Top60Token},
      {VyAdEvents::EventADImpressionRevenue, ADImpressionRevenueToken},
      {VyAdEvents::EventTotalAdsRevenue, TotalAdsRevenue001Token},
      {VyAdEvents::EventTotalAdsRevenueM, TotalAdsRevenueMToken},
      {VyAdEvents::EventTotalAdsRevenueN, TotalAdsRevenueNToken},
  };
}

VyAttributionTokens VyAttributionTokens::Builder::Build() const {
  for (const auto& [event, token] : _tokens.GetDic()) {
    // The presence test must come first, since an empty optional may not be dereferenced.
    if (!token || token->empty()) throw std::invalid_argument("Lack of token for event:" + event);
  }
  return _tokens;
}

}  // namespace VySdk
