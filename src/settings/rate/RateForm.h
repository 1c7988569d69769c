#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class InputField;
}

/// Base of the forms that ask for a few words with a rating of one to four stars.
class RateForm : public engine::Component {
 protected:
  struct TextKey {
    const char* Table;
    const char* Key;
  };

  /// `bodyPath` leads to the parent of the form's parts.
  explicit RateForm(std::string bodyPath) : _bodyPath(std::move(bodyPath)) {}

  /// Shows the texts for `_starCount`, by `SetTexts`.
  virtual void UpdateLocalization() = 0;
  /// The rows that the text takes once a character is added to it.
  virtual int CountRows(const std::string& text, const std::string& added) const = 0;
  /// The form is about to close, so this goes under its parent.
  virtual void ShowOutcome(bool isSent, engine::ObjectRef parent) = 0;

  void SetTexts(TextKey title, TextKey content, TextKey placeholder);
  /// How many times a text on one line would fill the width of the input, rounded down.
  int WidthsOf(std::string_view text) const;

  /// From 1 to 5.
  int _starCount = 1;
  /// The rows last counted.
  int _row = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnStarBoxChanged(int index);
  engine::Task<> OnSubmitClicked();
  void OnCloseClicked();
  char32_t OnValueInput(const std::string& text, char32_t addedChar);

  std::string _bodyPath;
  engine::ObjectRef _bg;
  engine::Handle<engine::InputField> _inputContent;
  /// Whether the body is lifted for the keyboard.
  bool _isFocus = false;
};
