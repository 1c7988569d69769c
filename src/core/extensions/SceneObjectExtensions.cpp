/*
 * Binds labels to localized strings and runs delayed actions tied to an object's life. The short
 * SetLocalizedString fills in the default table and forwards to the long one, which works on the
 * label's Localized component.
 */
#include "core/extensions/SceneObjectExtensions.h"

#include "core/utils/UiUtils.h"
#include "engine/text/Localized.h"
#include "engine/text/Strings.h"
#include "engine/text/Text.h"

using namespace engine;

void SceneObjectExtensions::SetLocalizedString(AnyObject label, std::string key,
                                               std::initializer_list<TextArg> arguments) {
  SetLocalizedString(label, Strings::DEFAULT_TABLE, std::move(key), arguments);
}

void SceneObjectExtensions::SetLocalizedString(AnyObject label, std::string table, std::string key,
                                               TextArgs arguments) {
  const Handle<Text> text = label->Get<Text>();
  // Either component is enough: an object that has a Localized but no Text is still bound.
  if (!text && !label->Get<Localized>()) return;
  const Handle<Localized> binding = label->GetOrAdd<Localized>();
  binding->SetEnabled(true);
  // The mark outlasts every refresh, so nothing has to listen for those.
  if (text && UiUtils::IsUiRtl()) UiUtils::FixArabic(text, /*force=*/true);
  binding->Set(std::move(table), std::move(key), std::move(arguments));
}

Task<> SceneObjectExtensions::ScheduleTask(ObjectRef obj, float delay, std::function<void()> action) {
  co_await Seconds(delay);
  // Both are tested after the wait: the object can be destroyed meanwhile, and calling an empty
  // function would throw.
  if (obj && action) action();
}
