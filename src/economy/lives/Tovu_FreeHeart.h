#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Tovu {

class Tovu_HeartHud;

/// Stands beside the heart counter: shows how many lives are banked, and opens a lives dialog when it is tapped.
class Tovu_FreeHeart : public engine::Component {
 public:
  /// The badge, with its number in "Count".
  engine::ObjectRef FreeHeartGo;

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void UpdateFreeHeart();
  engine::Task<> OnClicked();

  engine::Handle<Tovu_HeartHud> _heartHud;
};

}  // namespace Tovu
