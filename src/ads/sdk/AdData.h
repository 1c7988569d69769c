#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include "ads/sdk/AdType.h"
#include "ads/sdk/Constants.h"

namespace VySdk {

/// One ad unit: what a slot is called on one mediation platform.
struct AdData {
  virtual ~AdData() = default;
  /// Says how the unit is loaded and shown, whatever its slot.
  virtual AdKind Kind() const = 0;

  const VySdk::AdType* AdType = nullptr;
  std::string Id;
  VySdk::Mediation Mediation = VySdk::Mediation::Max;
  bool AutoLoad = true;
};

template <AdKind KIND>
struct AdDataOf : AdData {
  AdKind Kind() const final { return KIND; }
};

struct BannerData : AdDataOf<AdKind::Banner> {
  AdPosition BannerPosition = AdPosition::BottomCenter;
};
struct MRecData : AdDataOf<AdKind::MRec> {
  AdPosition MrecPosition = AdPosition::BottomCenter;
};
using InterstitialData = AdDataOf<AdKind::Interstitial>;
using OpenAdData = AdDataOf<AdKind::OpenAd>;
using RewardedVideoData = AdDataOf<AdKind::RewardedVideo>;

/// How often a load has been tried, and what cancels the wait for the next try.
class ReloadAdData {
 public:
  ReloadAdData(int currentCount, std::stop_source source) : _currentCount(currentCount), _source(std::move(source)) {}

  int getCurrentCount() const { return _currentCount; }
  const std::stop_source& getCurrentSource() const { return _source; }
  std::string ToString() const { return "_currentCount:" + std::to_string(_currentCount); }

 private:
  int _currentCount;
  std::stop_source _source;
};

}  // namespace VySdk
