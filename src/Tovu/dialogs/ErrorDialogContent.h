#pragma once

#include "Tovu/panels/DialogContent.h"

namespace Tovu {

/// One message and one button. Without a table or a key it shows the general error text.
class ErrorDialogContent : public DialogContent {
 public:
  using Opening = engine::Task<engine::Handle<ErrorDialogContent>>;

  static constexpr const char* PATH = "Tovu/Common/Prefabs/ErrorDialogContent.prefab";
  static constexpr const char* DEFAULT_KEY = "ErrorPanel-Content";

  /// The body alone, without a backdrop.
  static Opening Show(engine::ObjectRef parent, std::string table = {}, std::string key = {});
  /// The body inside a `Dialog`.
  static Opening ShowWithDefaultDialog(engine::ObjectRef parent, std::string table = {}, std::string key = {});

  void SetText(std::string table, std::string key);

 private:
  void SetUpHook() override;
  void StartHook() override;
  void OnClickButton() { Dismiss(RESULT_CLOSE); }

  engine::ObjectRef _content;
  engine::Handle<engine::Button> _button;
};

}  // namespace Tovu
