#pragma once

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

/// The server's notice of a new version: a title, a message and up to three buttons whose actions the server chooses.
class UpdateDialog : public engine::Component {
 public:
  std::function<void()> DestroyCallback;

  /// Call once, right after instantiating. A message that lacks the member "buttons" gets one that closes the dialog.
  void BindMessage(const nlohmann::json& msg);

 private:
  void OnStart() override;
  void OnDestroy() override;

  void HandleAction(const nlohmann::json& info);
  static void UpdateCancelBtnStyleAndLayout(engine::ObjectRef cancelBtn, size_t count);
  static void OpenMarket();

  nlohmann::json _msg;
};
