#pragma once

#include "economy/lives/FreeHeart.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// One banked life: where it came from, and a button to use it.
class HeartBankCell : public engine::Component {
 public:
  static constexpr const char* PATH = "Tovu/HeartBank/Prefabs/HeartBankCell.prefab";

  static engine::Task<engine::Handle<HeartBankCell>> Show(engine::ObjectRef parent, FreeHeart freeHeart);

  /// Its button has been pressed.
  engine::Event<engine::Handle<HeartBankCell>> OnFreeHeartUsed;

  void Init(const FreeHeart& freeHeart);

 private:
  void OnStart() override;
};
