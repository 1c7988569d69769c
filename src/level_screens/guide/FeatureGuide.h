#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/text/TextArgs.h"

/// A tutorial's explanation, over a dimmed level. Only its close button takes touches.
class FeatureGuide : public engine::Component {
 public:
  engine::Event<> OnGuideClosedEvent;

  engine::ObjectRef Arrow() const { return Find("Bg/Arrow"); }
  void SetContentLocal(std::string key, std::initializer_list<engine::TextArg> arguments = {});
  void SetBgPosY(float y);
  void FadeIn();
  void FadeOut(bool isDestroy);

 private:
  void OnCreate() override;
  void OnClosedClicked();
};
