/*
 * Brings a load to its end, by completing or releasing it, and wakes those who wait.
 */
#include "engine/assets/Load.h"

#include <stdexcept>

namespace engine {

void AnyLoad::Release() const {
  if (!IsValid()) return;
  _state->IsReleased = true;
  _state->Drop();
  _state->Completed.Clear();
  _state->Finished.Cancel();
}

void AnyLoad::Complete() const {
  // A load finished early by WaitForCompletion still stands in the queue, and its second turn ends
  // here.
  if (!IsValid() || IsDone()) return;
  // A callback may drop the last copy of this load.
  const auto state = _state;
  // Set before Fetch, so completing the load again from within does nothing.
  state->IsDone = true;
  if (state->Destination.IsAlive()) Guarded(state->Key, [&] { state->Fetch(); });
  std::exchange(state->Completed, {})();
  state->Finished.Resolve();
}

void AnyLoad::ThrowFailure() const {
  if (!IsValid() || !_state->Destination.IsAlive()) throw Cancelled();
  throw std::runtime_error("could not load \"" + _state->Key + "\"");
}

}  // namespace engine
