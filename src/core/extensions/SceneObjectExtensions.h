#pragma once

#include <functional>
#include <string>

#include "core/extensions/AnyObject.h"
#include "engine/tasks/Task.h"
#include "engine/text/TextArgs.h"

// The extension namespaces are inline, so a call may leave their name out.
inline namespace SceneObjectExtensions {

template <class T>
engine::Handle<T> GetOrAddComponent(AnyObject obj) {
  return obj->GetOrAdd<T>();
}

/// Binds a label to a text of the table "Language", so that it follows the language. Nothing without a `Text`.
///
///     SetLocalizedString(Find("Bg/Title"), "Level-Title", {level});
void SetLocalizedString(AnyObject label, std::string key, std::initializer_list<engine::TextArg> arguments = {});
void SetLocalizedString(AnyObject label, std::string table, std::string key, engine::TextArgs arguments = {});

/// Runs `action` after a delay in scaled time, unless `obj` is destroyed first.
engine::Task<> ScheduleTask(engine::ObjectRef obj, float delay, std::function<void()> action);

}  // namespace SceneObjectExtensions
