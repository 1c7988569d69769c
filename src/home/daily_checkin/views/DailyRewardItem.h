#pragma once

#include "economy/RewardItem.h"
#include "engine/scene/Component.h"
#include "settings/DialogUtils.h"

/// One reward within a day of the check-in's calendar.
class DailyRewardItem : public engine::Component {
 public:
  static constexpr const char* Path = Brisko::Dialog::DialogUtils::DailyRewardItemPath;

  void Init(RewardItem reward);
};
