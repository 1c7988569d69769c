#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/text/TextArgs.h"

namespace engine {

/// Keeps its object's `Text` at an entry of the string tables, in the selected language.
/// In a template: `Localized: {Key: Done-Title}`, optionally with `Table` and `Arguments`.
class Localized : public Component {
 public:
  /// Raised with the new text after each refresh.
  Event<std::string> OnUpdateString;

  const std::string& Table() const { return _table; }
  const std::string& Key() const { return _key; }
  /// Points at another entry, in place of the earlier one and its arguments.
  void Set(std::string table, std::string key, TextArgs arguments = {});
  void SetArguments(TextArgs arguments);
  /// Does nothing without a key, or while the component is not enabled.
  void Refresh();

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;

  std::string _table;
  std::string _key;
  TextArgs _arguments;
};

}  // namespace engine
