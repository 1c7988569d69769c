#pragma once

#include <string>

#include "Tovu/panels/DialogContent.h"
#include "engine/base/Event.h"

namespace Tovu::Team {

/// Lets the player pick one of the built-in logos.
class EditLogoDialogContent : public DialogContent {
 public:
  static constexpr const char* PATH = "Tovu/Team/Prefabs/EditLogoDialogContent.prefab";

  /// In a dialog, with `logo` marked.
  static engine::Task<engine::Handle<EditLogoDialogContent>> Show(engine::ObjectRef parent, std::string logo);

  engine::Event<const std::string&> OnSelectedLogo;

  /// Takes effect only before the first frame.
  void SetSelectedLogo(std::string logo) { _selectLogo = std::move(logo); }

 private:
  void Bind(engine::Fields& fields) override;
  void StartHook() override;
  void LoadLogos();
  void OnClickLogo(const std::string& logo);

  std::string _cellTemplate;
  std::string _selectLogo;
};

}  // namespace Tovu::Team
