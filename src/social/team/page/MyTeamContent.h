#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "social/clients/BaseTeamManager.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace Tovu::Team {

/// The team page of a member: the team's name, its feed, and the button that asks for lives.
class MyTeamContent : public engine::Component {
 public:
  /// The templates of the feed's rows.
  std::string LogCell, RequestCell;

  void Init();
  void UpdateRequestButton();
  engine::Task<> ReloadMsg(bool isForce, bool scrollToBottom);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void ShowMessages(const TeamMessageList& messages);
  engine::Task<> CountdownTime();
  // A request and a help run to their end, with their reward or toast, even if the screen goes meanwhile.
  static engine::Task<> RequestLive(engine::Handle<MyTeamContent> screen);
  static engine::Task<> HelpRequest(engine::Handle<MyTeamContent> screen, HelpedRow row);

  engine::Handle<engine::ScrollView> _scrollView;
  engine::Handle<engine::Button> _requestBtn;
  engine::Task<> _countdown;
};

}  // namespace Tovu::Team
