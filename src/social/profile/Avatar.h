#pragma once

#include "engine/base/Event.h"
#include "social/widgets/PictureView.h"

namespace Tovu::Profile {

/// A player's picture in its frame. It starts as this player's own.
class Avatar : public PictureView {
 public:
  engine::Event<> OnClickButton;

  /// Shows somebody's picture, or the default one for an empty address.
  void SetAvatar(const std::string& avatar);
  /// Shows this player's picture, and follows it when it changes.
  void ShowPlayer();
  void ShowPlayerOr(bool isPlayer, const std::string& avatar) { isPlayer ? ShowPlayer() : SetAvatar(avatar); }
  const std::string& GetAvatar() const { return Url(); }
  void EnableButton(bool enable);

 private:
  void OnCreate() override;

  bool _standsForPlayer = false;
};

}  // namespace Tovu::Profile
