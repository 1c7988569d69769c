#pragma once

#include "engine/scene/Templates.h"

namespace Tovu {

/// Base of a set of kit values that the template of the same name as the class `T` fills.
template <class T>
class SettingsAsset : public engine::Component {
 public:
  /// Loaded on first use and kept across scenes.
  static engine::Handle<T> Default() {
    if (!_default) {
      const engine::ObjectRef object = engine::Templates::Instantiate(engine::ClassName(typeid(T)));
      object->Persist();
      _default = object->Get<T>();
    }
    return _default;
  }

 private:
  static inline engine::Handle<T> _default;
};

}  // namespace Tovu
