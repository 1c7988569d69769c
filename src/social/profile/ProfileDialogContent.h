#pragma once

#include <vector>

#include "social/profile/ProfileAvatarCell.h"
#include "social/profile/SigningInContent.h"

namespace Tovu::Profile {

/// Lets the player pick an avatar and change the nickname.
class ProfileDialogContent : public SigningInContent {
 public:
  static constexpr const char* PATH = "Tovu/Profile/Prefabs/ProfileDialogContent.prefab";

  /// The body alone, without a backdrop.
  static engine::Task<engine::Handle<ProfileDialogContent>> Show(engine::ObjectRef parent);
  void EnableButtons(bool enable);

 private:
  void Bind(engine::Fields& fields) override;
  void SetUpHook() override;
  void StartHook() override;
  void ShowName();
  void SetUpSocialCell();
  void AddBuiltinCells();
  void UpdateAvatars();
  void OnClickAvatar(const std::string& avatar);
  void OnClickFbButton(const std::string& avatar);
  engine::Task<> OnClickSaveButton();
  engine::Task<> OnClickChangeNameButton();

  std::string _cellTemplate;
  engine::ObjectRef _grid;
  /// The avatar being edited.
  engine::Handle<ProfileAvatarCell> _playerAvatar;
  engine::Handle<ProfileAvatarCell> _facebookAvatar;
  std::vector<engine::Handle<ProfileAvatarCell>> _avatarCells;
};

}  // namespace Tovu::Profile
