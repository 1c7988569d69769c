/*
 * Builds the tables of ad units for both platforms and looks units up by type or identifier. Each
 * table is made once, on first use, from the settings, so these must be ready by then. Lookups go
 * through `Units`, which reads the Android table and compares it with the mediation in use at that
 * moment.
 */
#include "ads/sdk/AdConfig.h"

#include <fmt/core.h>

#include "ads/sdk/VyAdSdk.h"
#include "core/ProjectConstants.h"
#include "platform/SettingsStore.h"

namespace VySdk {
namespace {

/// A build's name in the settings, and the number that tells its made-up identifiers from the other's.
struct Build {
  const char* Name;
  int Number;
};
constexpr Build ANDROID{"android", 1};
constexpr Build IOS{"ios", 2};
constexpr int OPEN_AD_NUMBER = 4;

std::string UnitId(Build build, Mediation mediation, const char* format, int number) {
  const bool isMax = mediation == Mediation::Max;
  // Android's banner gets 1 * 100 + 1 = 101 and the iOS one 201. Numbers must stay below 100, or
  // the two builds would overlap. For Max, 101 becomes `ad00000000000101`, which goes along as the
  // default for the key `ad_unit.android.max.banner`.
  const int serial = build.Number * 100 + number;
  return platform::Settings().GetString(
      fmt::format("ad_unit.{}.{}.{}", build.Name, isMax ? "max" : "admob", format),
      isMax ? fmt::format("ad{:014}", serial) : fmt::format("ca-app-pub-{:016}/{:010}", 0, serial));
}

template <class Data>
void AddUnit(AdConfig::Table& table, const AdType& slot, Mediation mediation, std::string id) {
  auto unit = std::make_unique<Data>();
  // Only the address is kept, so the slot must outlive the table. `GetAdData` compares these
  // addresses, and a copy of an `AdType` would match nothing.
  unit->AdType = &slot;
  unit->Mediation = mediation;
  unit->Id = std::move(id);
  table.push_back(std::move(unit));
}

AdConfig::Table MakeTable(Build build) {
  AdConfig::Table table;
  // Gives six units, three formats for each mediation. App-open units are not among them and have
  // their own methods below.
  for (const Mediation on : {Mediation::Max, Mediation::Admob}) {
    AddUnit<BannerData>(table, AdType::Banner::Default, on, UnitId(build, on, "banner", 1));
    AddUnit<InterstitialData>(table, AdType::Interstitial::Default, on, UnitId(build, on, "interstitial", 2));
    AddUnit<RewardedVideoData>(table, AdType::RewardedVideo::MainRewarded, on, UnitId(build, on, "rewarded", 3));
  }
  return table;
}

std::vector<const AdData*> Units(bool ofCurrentMediation) {
  std::vector<const AdData*> units;
  for (const auto& unit : AdConfig::AndroidAdDataList()) {
    // Comparing the two booleans serves both questions. While Max is in use, an Admob unit gives
    // false and is picked only when `ofCurrentMediation` is false. The pointers stay valid because
    // the table is static.
    if ((unit->Mediation == VyAdSdk::GetMediation()) == ofCurrentMediation) units.push_back(unit.get());
  }
  return units;
}

template <class Predicate>
const AdData* FirstCurrent(Predicate matches) {
  for (const AdData* unit : Units(true)) {
    if (matches(*unit)) return unit;
  }
  return nullptr;
}

}  // namespace

const AdConfig::Table& AdConfig::AndroidAdDataList() {
  static const Table TABLE = MakeTable(ANDROID);
  return TABLE;
}

const AdConfig::Table& AdConfig::IOSAdDataList() {
  static const Table TABLE = MakeTable(IOS);
  return TABLE;
}

std::vector<const AdData*> AdConfig::CurrMediationAdUnitConfigArray() { return Units(true); }

std::vector<const AdData*> AdConfig::OppMediationAdUnitConfigArray() { return Units(false); }

const AdData* AdConfig::GetAdData(const AdType& adType) {
  return FirstCurrent([&](const AdData& unit) { return unit.AdType == &adType; });
}

const AdData* AdConfig::GetAdDataById(const std::string& adUnitId) {
  // An identifier that belongs to the other mediation is not found and gives null.
  return FirstCurrent([&](const AdData& unit) { return unit.Id == adUnitId; });
}

const AdType* AdConfig::GetAdTypeById(const std::string& adUnitId) {
  const AdData* unit = GetAdDataById(adUnitId);
  return unit ? unit->AdType : nullptr;
}

// Unlike the table, the app-open identifiers are read from the settings at each call.
std::string AdConfig::AndroidOpenAdAdmobId() { return UnitId(ANDROID, Mediation::Admob, "open", OPEN_AD_NUMBER); }

std::string AdConfig::AndroidOpenAdMaxId() { return UnitId(ANDROID, Mediation::Max, "open", OPEN_AD_NUMBER); }

std::string AdConfig::IosAppId() { return ProjectConstants::APPLE_ID; }

}  // namespace VySdk
