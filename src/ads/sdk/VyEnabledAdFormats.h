/*
 * Holds one switch per ad format and a builder that changes them by chained calls and copies the
 * result out. Every switch starts on, so a format the builder is never told about stays allowed.
 */
#pragma once

namespace VySdk {

/// Which formats remote configuration allows. The interstitial switch governs open ads too.
struct VyEnabledAdFormats {
  class Builder;

  bool IsBannerEnabled = true;
  bool IsMRecEnabled = true;
  bool IsInterEnabled = true;
  bool IsRewardedEnabled = true;

  // False only when all four switches are off. Open ads need no term of their own, since they
  // follow IsInterEnabled.
  bool IsAnyEnabled() const { return IsBannerEnabled || IsMRecEnabled || IsInterEnabled || IsRewardedEnabled; }
};

class VyEnabledAdFormats::Builder {
 public:
  Builder& BannerEnabled(bool enabled) { return Set(_formats.IsBannerEnabled, enabled); }
  Builder& MRecEnabled(bool enabled) { return Set(_formats.IsMRecEnabled, enabled); }
  Builder& InterEnabled(bool enabled) { return Set(_formats.IsInterEnabled, enabled); }
  Builder& RewardedEnabled(bool enabled) { return Set(_formats.IsRewardedEnabled, enabled); }
  VyEnabledAdFormats Build() const { return _formats; }

 private:
  Builder& Set(bool& field, bool enabled) {
    field = enabled;
    return *this;
  }

  VyEnabledAdFormats _formats;
};

}  // namespace VySdk
