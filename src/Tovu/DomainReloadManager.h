#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace Brisko {

/// Lets a development host that runs the game several times in one process reset static state between the runs.
/// The shipped game registers nothing and resets nothing.
class DomainReloadManager {
 public:
  using Action = std::function<void()>;

  static DomainReloadManager& Instance();

  /// Starts with an empty registry, once.
  static void S_Init();
  static void AddStaticInit(Action initAct);
  static void AddStaticDestroy(Action destroyAct);
  /// The first call only arms the registry. Later ones run every tear-down, then every initialisation.
  static void ResetStatic();

  /// Hooks of an editor build. They do nothing in the game.
  static void DealDisableDomainReload(const Action& /*initAct*/, const Action& /*destroyAct*/) {}
  static void DealDisableDomainReloadWithEditorMicro(const Action& /*initAct*/, const Action& /*destroyAct*/) {}
  static void Refresh() {}

  /// True switches the registry off.
  static inline std::optional<bool> IsNoNeed;
  static inline bool S_IsInit = false;
  static inline bool S_IsNeedResetStatic = false;

 private:
  static inline std::vector<Action> _onDestroy;
  static inline std::vector<Action> _onInit;
};

}  // namespace Brisko
