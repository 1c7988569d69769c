#pragma once

#include "Tovu/overlays/ToastBase.h"

namespace Tovu {

/// A short message that fades in, stays a second and removes itself. Toasts shown together overlap.
class Tovu_Toast : public ToastBase {
 public:
  using Opening = engine::Task<engine::Handle<Tovu_Toast>>;

  static constexpr const char* DEFAULT_TEMPLATE_PATH = "Tovu/Common/Prefabs/Tovu_Toast.prefab";

  static Opening Show(engine::ObjectRef parent, std::string table, std::string key, engine::TextArgs arguments = {});
  /// From the table "Language".
  static Opening Show(engine::ObjectRef parent, std::string key, std::initializer_list<engine::TextArg> arguments = {});
  /// The same text in every language.
  static Opening ShowNoKey(engine::ObjectRef parent, std::string text);

 private:
  static Opening CreateToast(engine::ObjectRef parent);

  void OnStart() override;
};

}  // namespace Tovu
