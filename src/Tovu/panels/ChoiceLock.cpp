/*
 * Uses the Interactable flag of the pop-up's CanvasGroup as the lock: Take clears it and returns
 * its old value, and a pop-up without a group counts as free.
 */
#include "Tovu/panels/ChoiceLock.h"

#include <utility>

#include "engine/ui/CanvasGroup.h"

using namespace engine;

bool ChoiceLock::Take(ObjectRef popup) { return std::exchange(popup->GetOrAdd<CanvasGroup>()->Interactable, false); }

void ChoiceLock::Release(ObjectRef popup) {
  if (popup) popup->GetOrAdd<CanvasGroup>()->Interactable = true;
}

bool ChoiceLock::IsTaken(ObjectRef popup) {
  const auto group = popup->Get<CanvasGroup>();
  return group && !group->Interactable;
}
