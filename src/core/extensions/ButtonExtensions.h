#pragma once

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"

inline namespace ButtonExtensions {

/// Guards against repeated taps: the button looks the same but takes none for a while.
engine::Task<> DisableTouchForSeconds(engine::Handle<engine::Button> button, float duration);
/// Fades the button out and deactivates it.
void DoHide(engine::Handle<engine::Button> button);

}  // namespace ButtonExtensions
