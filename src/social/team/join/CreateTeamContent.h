#pragma once

#include <functional>
#include <string>

#include "Tovu/widgets/Steppers.h"
#include "social/team/TeamLogo.h"

namespace engine {
class InputField;
}

namespace Tovu::Team {

/// The form that founds a team: its name, its logo and the level that it requires.
class CreateTeamContent : public engine::Component {
 public:
  static constexpr int CREATE_TEAM_PRICE = 100;

  std::function<void()> CoinsNotEnough;

  void Clear();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  engine::Task<> ShowEditLogoDialog();
  void OnClickCreateButton();
  /// Has no owner: a team that the server has accepted is paid for even if the form is gone.
  static engine::Task<> CreateTeam(std::string name, std::string logo, int requiredLv);

  engine::Handle<TeamLogo> _teamLogo;
  engine::Handle<Steppers> _steppers;
  engine::Handle<engine::InputField> _inputField;
};

}  // namespace Tovu::Team
