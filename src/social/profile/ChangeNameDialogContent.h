#pragma once

#include <string>

#include "Tovu/panels/DialogContent.h"

namespace engine {
class InputField;
}

namespace Tovu {

/// Changes the account's nickname: the first time for free, then for coins.
class ChangeNameDialogContent : public DialogContent {
 public:
  static constexpr int RESULT_NAME_OK = 1;
  static constexpr const char* PATH = "Tovu/Profile/Prefabs/ChangeNameDialogContent.prefab";
  static constexpr int EDIT_NAME_PRICE = 100;

  /// The body alone, without a backdrop.
  static engine::Task<engine::Handle<ChangeNameDialogContent>> Show(engine::ObjectRef parent);

 private:
  void SetUpHook() override;
  void StartHook() override;
  void OnUpdate() override;

  /// Tells the player when the name will not do.
  bool ValidateName(const std::string& name) const;
  void OnClickFreeButton();
  void OnClickContinueButton();
  engine::Task<> UploadName(std::string name);
  void ShowNetworkError() const;

  engine::Handle<engine::InputField> _input;
  /// Whether the dialog is lifted for the keyboard.
  bool _inputFocused = false;
  engine::Handle<engine::Button> _freeBtn;
  engine::Handle<engine::Button> _continueBtn;
};

}  // namespace Tovu
