#pragma once

#include "engine/base/Event.h"
#include "social/widgets/PictureView.h"

namespace Tovu::Team {

/// One logo of the picker.
class TeamLogoCell : public PictureView {
 public:
  /// With the cell's logo.
  engine::Event<const std::string&> OnClickButton;

  void SetLogo(const std::string& logo) { ShowUrl(logo, /*nativeSize=*/true); }
  const std::string& GetLogo() const { return Url(); }
  void SetSelected(bool isSelect) { Find("Selected")->SetActive(isSelect); }

 private:
  void OnCreate() override;
};

}  // namespace Tovu::Team
