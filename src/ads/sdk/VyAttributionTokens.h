/*
 * Holds one optional token per revenue event and a builder that fills them by chained calls. Each
 * setter of the builder stores its token unchecked; the check waits for Build, which goes through
 * GetDic and returns a copy of the set.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VySdk {

/// The ad-revenue milestones that the plug-in reports to the attribution service.
struct VyAdEvents {
  // GetDic uses these names as its labels, and Build puts the name of the failing event in its
  // exception text.
  static constexpr const char* EventTop10 = "AdLTV_OneDay_Top10Percent";
  static constexpr const char* EventTop20 = "AdLTV_OneDay_Top20Percent";
  static constexpr const char* EventTop30 = "AdLTV_OneDay_Top30Percent";
  static constexpr const char* EventTop40 = "AdLTV_OneDay_Top40Percent";
  static constexpr const char* EventTop50 = "AdLTV_OneDay_Top50Percent";
  static constexpr const char* EventTop60 = "AdLTV_OneDay_Top60Percent";
  static constexpr const char* EventADImpressionRevenue = "Ad_Impression_Revenue";
  static constexpr const char* EventTotalAdsRevenue = "Total_Ads_Revenue_001";
  static constexpr const char* EventTotalAdsRevenueM = "Total_Ads_Revenue_m";
  static constexpr const char* EventTotalAdsRevenueN = "Total_Ads_Revenue_n";
};

/// The attribution service's token for each milestone. All but the social network's are required.
struct VyAttributionTokens {
  // Declared here and defined below, because the builder holds a whole VyAttributionTokens, which
  // is possible only once this struct is complete.
  class Builder;
  using Token = std::optional<std::string>;

  // A token that was never set stays nullopt, which Build treats the same as an empty string.
  Token Top10Token, Top20Token, Top30Token, Top40Token, Top50Token, Top60Token;
  Token ADImpressionRevenueToken, TotalAdsRevenue001Token, TotalAdsRevenueSocialToken;
  Token TotalAdsRevenueMToken, TotalAdsRevenueNToken;

  /// The required tokens by their events' names.
  std::vector<std::pair<std::string, Token>> GetDic() const;
};

// Setters may come in any order, and a second call for the same token replaces the first.
class VyAttributionTokens::Builder {
 public:
  Builder& TokenOfTop10(Token token) { return Set(_tokens.Top10Token, token); }
  Builder& TokenOfTop20(Token token) { return Set(_tokens.Top20Token, token); }
  Builder& TokenOfTop30(Token token) { return Set(_tokens.Top30Token, token); }
  Builder& TokenOfTop40(Token token) { return Set(_tokens.Top40Token, token); }
  Builder& TokenOfTop50(Token token) { return Set(_tokens.Top50Token, token); }
  Builder& TokenOfTop60(Token token) { return Set(_tokens.Top60Token, token); }
  Builder& TokenOfAdImpressionRevenue(Token token) { return Set(_tokens.ADImpressionRevenueToken, token); }
  Builder& TokenOfTotalAdsRevenue001(Token token) { return Set(_tokens.TotalAdsRevenue001Token, token); }
  Builder& TokenOfTotalAdsRevenueSocial(Token token) { return Set(_tokens.TotalAdsRevenueSocialToken, token); }
  Builder& TokenOfTotalAdsRevenueM(Token token) { return Set(_tokens.TotalAdsRevenueMToken, token); }
  Builder& TokenOfTotalAdsRevenueN(Token token) { return Set(_tokens.TotalAdsRevenueNToken, token); }

  /// Throws std::invalid_argument, naming the event, for the first required token that is missing or empty.
  VyAttributionTokens Build() const;

 private:
  // The setter's parameter is already its own copy, so it is taken by reference and moved into the
  // field without copying the text again. Returning the builder is what lets calls chain.
  Builder& Set(Token& field, Token& token) {
    field = std::move(token);
    return *this;
  }

  // Build copies this out, so the builder keeps its tokens and can be changed and built again.
  VyAttributionTokens _tokens;
};

}  // namespace VySdk
