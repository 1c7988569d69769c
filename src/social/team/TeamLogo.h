#pragma once

#include "social/widgets/PictureView.h"

namespace Tovu::Team {

/// Shows a team's logo.
class TeamLogo : public PictureView {
 public:
  /// An empty address stands for the first built-in logo.
  void SetLogo(const std::string& logo);
  const std::string& GetLogo() const { return Url(); }
};

}  // namespace Tovu::Team
