#pragma once

#include <vector>

#include "engine/scene/Component.h"

class DailyRewardCell;
class DailyRewardsProgress;

namespace engine {
class Button;
}

namespace Tovu {
class Tovu_Button;
}

/// What the check-in's panel and dialog share: the seven days, the row of boxes, and the claim.
class DailyRewardsView : public engine::Component {
 protected:
  /// Finds the parts under `content`, and listens for the claim.
  void Connect(engine::ObjectRef content, std::string_view closeButtonPath);
  void FillCalendar();
  void BreatheClaimButton();
  /// Tells the game that the view is closing.
  static void ReportClose();

  virtual void OnClickClose() = 0;
  /// Runs the claim. An override calls the base.
  virtual void Claim();

  engine::ObjectRef _content;
  engine::Handle<engine::Button> _closeButton;
  engine::Handle<Tovu::Tovu_Button> _claimBtn;

 private:
  static void OnClickClaim();
  void OnClaimDone();

  engine::Handle<DailyRewardsProgress> _progress;
  std::vector<engine::Handle<DailyRewardCell>> _dailyRewardCells;
  bool _isClaiming = false;
};
