#pragma once

#include <optional>

#include "Tovu/overlays/ToastBase.h"

/// A toast whose stay can be started over.
class Toast : public ToastBase {
 public:
  using Opening = engine::Task<engine::Handle<Toast>>;

  static constexpr const char* DEFAULT_TEMPLATE_PATH = "Common/Prefab/Toast.prefab";

  static Opening Show(engine::ObjectRef parent, std::string table, std::string key, engine::TextArgs arguments = {});
  /// From the table "Language".
  static Opening Show(engine::ObjectRef parent, std::string key, std::initializer_list<engine::TextArg> arguments = {});

  /// Keeps the toast for another `KeepTime` from now, unless it is fading out already.
  void RefreshStartTime();

 private:
  static Opening CreateToast(engine::ObjectRef parent);

  void OnStart() override;
  engine::Routine DelayDisappears();

  std::optional<double> _startTime;
};
