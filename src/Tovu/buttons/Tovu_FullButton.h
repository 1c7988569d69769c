#pragma once

#include "engine/ui/Button.h"

namespace Tovu {

/// Stands beside a `Button` that sounds its one click and is then off until `EnableButton`.
class Tovu_FullButton : public engine::Component {
 public:
  bool EnableClickAudio = true;

  engine::Handle<engine::Button> Button() const { return Get<engine::Button>(); }
  engine::ObjectRef Content() const { return Find("Tovu_Text"); }
  void DisableButton() { Button()->Interactable = false; }
  void EnableButton() { Button()->Interactable = true; }

 private:
  void Bind(engine::Fields& fields) override;
  void OnStart() override;
  void PlayClickButtonSound() const;
};

}  // namespace Tovu
