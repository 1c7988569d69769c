#pragma once

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/IGameManager.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Asks the game server for an update notice once per launch, and shows it unless the player has skipped it.
class UpdateManager : public engine::Component, public IGameManager {
 public:
  /// Runs when the update dialog closes.
  std::function<void()> CompleteCallback;

  /// Opens the game's page in the store.
  static void OpenMarket();

  void Startup() override;
  /// Without a notice, calls back at once.
  void ShowDialogIfNeed(std::function<void()> completeCallback);

  int SkippedMssageId() const;
  void SetSkippedMssageId(int id);
  /// Whether the notice is not the skipped one. Throws when it has no "id".
  bool VerifyMessage(const nlohmann::json& record) const;

 private:
  engine::Routine CheckUpdate();
  void ReadAnswer(const std::string& text);
  void ShowDialog(const nlohmann::json& message);

  std::optional<nlohmann::json> _updateMessage;
};
