#pragma once

#include "Tovu/panels/DialogShell.h"

/// The heart bank on a backdrop of its own.
class HeartBankDialog : public Tovu::DialogShell {
 public:
  static constexpr const char* PATH = "Tovu/HeartBank/Prefabs/HeartBankDialog.prefab";

  static engine::Task<engine::Handle<HeartBankDialog>> Show(engine::ObjectRef parent);
};
