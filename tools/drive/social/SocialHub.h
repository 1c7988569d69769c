#pragma once

#include "engine/scene/Component.h"

namespace drive {

/// The host's screen: the team page and the leaderboards above a row of buttons, with the profile among them.
class SocialHub : public engine::Component {
 public:
  enum class Page { Team, Ranks };

  /// Opens the screen, unless it is open, and brings a page to the front.
  static void Show(Page page);

 private:
  void OnCreate() override;
  void EnterPage(Page page);
};

}  // namespace drive
