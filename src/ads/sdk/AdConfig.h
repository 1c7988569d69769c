#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/sdk/AdData.h"

namespace VySdk {

/// The table of ad units. Every identifier is a setting, "ad_unit." and its name, with a made-up default.
class AdConfig {
 public:
  using Table = std::vector<std::unique_ptr<const AdData>>;

  static const Table& AndroidAdDataList();
  static const Table& AdUnitConfigArray() { return AndroidAdDataList(); }
  /// The units of the current mediation platform, and those of the other.
  static std::vector<const AdData*> CurrMediationAdUnitConfigArray();
  static std::vector<const AdData*> OppMediationAdUnitConfigArray();

  /// These look among the current platform's units only, and give null when there is none.
  static const AdData* GetAdData(const AdType& adType);
  static const AdData* GetAdDataById(const std::string& adUnitId);
  static const AdType* GetAdTypeById(const std::string& adUnitId);

  /// For the separate app-open plug-in, which is skipped when either is empty.
  static std::string AndroidOpenAdAdmobId();
  static std::string AndroidOpenAdMaxId();

  // What an iOS build reads in their place.
  static const Table& IOSAdDataList();
  static std::string IosAppId();
  static constexpr const char* IosOpenAdMaxId = "0000000000000b04";
  static constexpr const char* IosOpenAdAdmobId = "ca-app-pub-0000000000000000/0000000204";
  static constexpr const char* IosMaxAppId =
      "zandorell-made-up-mediation-key_000000000000000000000000000000000000000000000000000000";
  static constexpr bool IosMaxAdReviewEnabled = true;
  static constexpr const char* IosGadAppId = "ca-app-pub-0000000000000000~0000000200";
  static constexpr const char* IosApsAppId = "00000000-0000-4000-8000-000000000001";
  static constexpr const char* IosApsBannerSlotId = "00000000-0000-4000-8000-000000000002";
  static constexpr const char* IosApsInterstitialSlotId = "00000000-0000-4000-8000-000000000003";
  static constexpr const char* IosApsRewardedSlotId = "00000000-0000-4000-8000-000000000004";
  static constexpr const char* IosApsMRecSlotId = "";
  static constexpr int IosAPSInterstitialStyle = 2;
  static constexpr const char* IosLevelPlayAppKey = "00000000a";
  static constexpr const char* IosLevelPlayAPSAppId = "00000000-0000-4000-8000-000000000005";
  static constexpr const char* IosLevelPlayAPSBannerSlotId = "00000000-0000-4000-8000-000000000006";
  static constexpr const char* IosLevelPlayAPSInterstitialSlotId = "00000000-0000-4000-8000-000000000007";
  static constexpr const char* IosLevelPlayAPSRewardedSlotId = "00000000-0000-4000-8000-000000000008";
  static constexpr int IosLevelPlayAPSInterstitialStyle = 2;
  static constexpr const char* IosCacheDisabledIds = "";
  static constexpr const char* IosIdfArackingUsageDescription = "This lets us show you ads that suit you better.";
};

}  // namespace VySdk
