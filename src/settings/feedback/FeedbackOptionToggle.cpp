/*
 * Puts a localised text on the toggle's label and reads it back. `GetText` returns the label's
 * present content, so it follows the language shown and not the key that was set.
 */
#include "settings/feedback/FeedbackOptionToggle.h"

#include <utility>

#include "core/extensions/SceneObjectExtensions.h"
#include "engine/text/Text.h"

ENGINE_COMPONENT(FeedbackOptionToggle);

void FeedbackOptionToggle::SetText(std::string key, std::initializer_list<engine::TextArg> arguments) {
  SetLocalizedString(Find("Label"), std::move(key), arguments);
}

void FeedbackOptionToggle::SetText(std::string table, std::string key, engine::TextArgs arguments) {
  SetLocalizedString(Find("Label"), std::move(table), std::move(key), std::move(arguments));
}

std::string FeedbackOptionToggle::GetText() const { return Find<engine::Text>("Label")->Content; }
