#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Tovu {

/// A small number badge that fades in and out. The number stands in its child "Text".
class Notice : public engine::Component {
 public:
  engine::Tween Show(int number);
  engine::Tween Hide() { return FadeTo(0); }

 private:
  engine::Tween FadeTo(float alpha);
};

}  // namespace Tovu
