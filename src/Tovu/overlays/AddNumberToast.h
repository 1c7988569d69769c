#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Tovu {

/// A text such as "+5" that rises and fades beside a counter.
class AddNumberToast : public engine::Component {
 public:
  static constexpr const char* PATH = "Tovu/Common/Prefabs/AddNumberToast.prefab";

  /// Starts at `offset` in the parent's space and rises by `distance`. The two fades take 0.48 s of `duration`.
  static engine::Task<engine::Handle<AddNumberToast>> Show(engine::ObjectRef parent, std::string text,
                                                           engine::Vec2 offset, float duration, float distance);

 private:
  static constexpr float FADE_TIME = 0.24f;

  void OnStart() override;

  std::string _text;
  float _duration = 2 * FADE_TIME;
  float _distance = 0;
};

}  // namespace Tovu
