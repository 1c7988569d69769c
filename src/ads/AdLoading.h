#pragma once

#include "engine/scene/Component.h"

/// The overlay that blocks touches while an ad, a purchase or an upload is awaited. Its callers share one.
class AdLoading : public engine::Component {
 public:
  /// Absent once the overlay has begun to close.
  static engine::Handle<AdLoading> Instance();
  static engine::Handle<AdLoading> Show();
  static void Dismiss();

 private:
  static inline engine::Handle<AdLoading> _latest;
};
