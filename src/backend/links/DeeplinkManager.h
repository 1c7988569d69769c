#pragma once

#include <memory>
#include <string>

#include "backend/links/IDeeplinkHandler.h"
#include "core/IGameManager.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Turns a link whose path is /b/TOKEN into the bonus that the server holds for that token, once.
class DeeplinkManager : public engine::Component, public IGameManager {
 public:
  std::unique_ptr<IDeeplinkHandler> Handler;

  void Startup() override;
  /// Waits until the game can show a panel. Any other link is ignored.
  void HandleDeeplink(const std::string& urlString);
  bool IsRedeemed(const std::string& token) const;
  /// Remembers the token as redeemed and consumes it on the server.
  void SaveRedeemToken(const std::string& token);

 private:
  engine::Task<> IEHandleDeeplink(std::string urlString);
  engine::Task<> RedeemBonus(std::string token);
};
