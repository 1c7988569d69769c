#pragma once

#include <string>

#include "engine/text/TextArgs.h"
#include "engine/ui/Toggle.h"

/// One reason that the player can tick on the contact form. Its text is the child "Label".
class FeedbackOptionToggle : public engine::Toggle {
 public:
  /// From the table "Language".
  void SetText(std::string key, std::initializer_list<engine::TextArg> arguments = {});
  void SetText(std::string table, std::string key, engine::TextArgs arguments = {});
  /// As it is shown.
  std::string GetText() const;
};
