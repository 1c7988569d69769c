#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Image.h"
#include "social/widgets/PictureView.h"

namespace Tovu::Profile {

/// One picture of the profile dialog.
class ProfileAvatarCell : public PictureView {
 public:
  engine::SpriteRef SelectBox, UnselectBox;
  /// With the cell's avatar.
  engine::Event<const std::string&> OnClickButton;

  void SetAvatar(const std::string& avatar) { ShowAvatar(avatar); }
  const std::string& GetAvatar() const { return Url(); }
  /// Shows a built-in sprite, which is no avatar.
  void SetSprite(std::string path);
  void SetSelected(bool isSelect);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
};

}  // namespace Tovu::Profile
