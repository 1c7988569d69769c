/*
 * Collects tear-down and initialisation callbacks and replays them when static state is reset.
 * S_Init has to come before any registration, since its first call empties both lists; later calls
 * change nothing.
 */
#include "Tovu/DomainReloadManager.h"

#include <utility>

namespace Brisko {

DomainReloadManager& DomainReloadManager::Instance() {
  static DomainReloadManager instance;
  return instance;
}

void DomainReloadManager::S_Init() {
  if (std::exchange(S_IsInit, true)) return;
  _onDestroy.clear();
  _onInit.clear();
}

void DomainReloadManager::AddStaticInit(Action initAct) {
  // An unset `IsNoNeed` counts as false, so callbacks are kept until someone sets it to true.
  if (initAct && !IsNoNeed.value_or(false)) _onInit.push_back(std::move(initAct));
}

void DomainReloadManager::AddStaticDestroy(Action destroyAct) {
  if (destroyAct) _onDestroy.push_back(std::move(destroyAct));
}

void DomainReloadManager::ResetStatic() {
  if (IsNoNeed.value_or(false) || !std::exchange(S_IsNeedResetStatic, true)) return;
  // Over copies: a callback may register another.
  for (const Action& tearDown : std::vector(_onDestroy)) tearDown();
  // This copy is made after the tear-downs have run, so an initialiser that one of them registers
  // still runs in this pass.
  for (const Action& initialise : std::vector(_onInit)) initialise();
}

}  // namespace Brisko
