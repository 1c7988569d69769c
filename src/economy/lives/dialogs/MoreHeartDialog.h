#pragma once

#include "Tovu/panels/DialogShell.h"
#include "economy/lives/dialogs/MoreHeartDialogContent.h"

/// The backdrop of the more-hearts dialog, on which the heart bank can take its place.
class MoreHeartDialog : public Tovu::DialogShell {
 public:
  static constexpr const char* PATH = "Tovu/HeartBank/Prefabs/MoreHeartDialog.prefab";

  static engine::Task<engine::Handle<MoreHeartDialog>> Show(engine::ObjectRef parent, JumpHeartDialogSourceScene scene);

 private:
  engine::Task<> OnResult(int result) override;
};
