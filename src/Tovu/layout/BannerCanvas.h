#pragma once

#include "engine/scene/Component.h"

/// A canvas that outlives scenes and keeps the banner's place at the bottom with its child "Banner". There is at most
/// one, and none once ads are removed.
class BannerCanvas : public engine::Component {
 public:
  static inline engine::Handle<BannerCanvas> Current;

  static void DestroyGo();

 private:
  void OnCreate() override;
  void OnStart() override;
};
