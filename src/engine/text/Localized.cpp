/*
 * Looks up a string by table and key, writes it into the Text beside it and raises an event with
 * it. Creation, a change of language and both setters end in Refresh, which does the lookup anew.
 */
#include "engine/text/Localized.h"

#include "engine/scene/Fields.h"
#include "engine/text/Strings.h"
#include "engine/text/Text.h"

namespace engine {

ENGINE_COMPONENT(Localized);

void Localized::Bind(Fields& fields) {
  _table = Strings::DEFAULT_TABLE;
  fields("Table", _table);
  fields("Key", _key);
  if (const std::optional<Field> arguments = fields.Take("Arguments")) {
    for (const Field& item : arguments->Items()) {
      _arguments.push_back(item.IsText() ? TextArg(item.As<std::string>()) : TextArg(item.As<double>()));
    }
  }
  // Looked up here too, so that checking a template finds a missing text.
  if (!_key.empty()) Strings::Get(_table, _key);
}

void Localized::OnCreate() {
  Strings::OnLanguageChanged.Add(this, &Localized::Refresh);
  // The event tells of later changes, so the first text has to be set here.
  Refresh();
}

void Localized::Set(std::string table, std::string key, TextArgs arguments) {
  _table = std::move(table);
  _key = std::move(key);
  // Refreshes as well, so the table and key must already be in place.
  SetArguments(std::move(arguments));
}

void Localized::SetArguments(TextArgs arguments) {
  _arguments = std::move(arguments);
  Refresh();
}

void Localized::Refresh() {
  if (_key.empty() || !IsEnabled()) return;
  const std::string value = Strings::Get(_table, _key, _arguments);
  if (const Handle<Text> text = Get<Text>()) text->Content = value;
  OnUpdateString(value);
}

}  // namespace engine
