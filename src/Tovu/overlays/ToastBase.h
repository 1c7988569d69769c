#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/text/TextArgs.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

/// What the two message toasts share: the text at "Bg/Content" and the fades.
class ToastBase : public engine::Component {
 public:
  /// Seconds fully shown.
  float KeepTime = 1;
  float AnimationDuration = 0.2f;

  engine::Handle<engine::Text> ContentLabel() const { return _contentLabel; }
  void SetText(std::string table, std::string key, engine::TextArgs arguments = {});
  /// From the table "Language".
  void SetText(std::string key, std::initializer_list<engine::TextArg> arguments = {});
  void SetLocalPosition(engine::Vec3 position) { Object()->SetLocalPosition(position); }

 protected:
  engine::Tween PlayFadeInAnim();
  engine::Tween PlayFadeOutAnim();

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;

  engine::Handle<engine::Text> _contentLabel;
};
