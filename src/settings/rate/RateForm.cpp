/*
 * Runs the form that goes with a rating: it follows the chosen stars, grows the input with its
 * text, sends the result and closes. `OnCreate` finds the body and the input, which `SetTexts` and
 * `WidthsOf` need, so neither may run before it. Submitting, closing and the fifth star each take
 * the same choice lock, so only the first of them takes effect.
 */
#include "settings/rate/RateForm.h"

#include <algorithm>

#include "Tovu/overlays/BriskoLoading.h"
#include "Tovu/panels/ChoiceLock.h"
#include "Tovu/panels/Panel.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/ScreenHelpers.h"
#include "engine/ui/InputField.h"
#include "settings/rate/Rating.h"
#include "settings/rate/StarPicker.h"

using namespace engine;

namespace {

constexpr float KEYBOARD_LIFT = 180;
constexpr float ROW_HEIGHT = 40;
constexpr int VISIBLE_ROWS = 3;

}  // namespace

void RateForm::OnCreate() {
  _bg = Find(_bodyPath);
  _inputContent = _bg->Find<InputField>("Input");
  _inputContent->OnValidateInput = [this](const std::string& text, int, char32_t added) {
    return OnValueInput(text, added);
  };
}

void RateForm::OnStart() {
  _bg->Find<Button>("CloseBtn")->OnClick.Add(this, &RateForm::OnCloseClicked);
  _bg->Find<Button>("SubmitBtn")->OnClick.Add(this, &RateForm::OnSubmitClicked);
  _bg->GetInChildren<StarPicker>()->OnStarBoxChanged.Add(this, &RateForm::OnStarBoxChanged);
  Managers::Analytics->LogEvent("Feedback_show");
}

void RateForm::OnUpdate() {
  // The body moves only when the focus changes, not on each frame.
  if (_isFocus == _inputContent->IsFocused()) return;
  _isFocus = !_isFocus;
  _bg->AnchoredPosition = {0, _isFocus ? KEYBOARD_LIFT : 0};
}

void RateForm::SetTexts(TextKey title, TextKey content, TextKey placeholder) {
  SetLocalizedString(_bg->Find("Title"), title.Table, title.Key);
  SetLocalizedString(_bg->Find("Content"), content.Table, content.Key);
  SetLocalizedString(_inputContent->Placeholder, placeholder.Table, placeholder.Key);
}

void RateForm::OnStarBoxChanged(int index) {
  _starCount = index + 1;
  // Fewer than five stars only change the texts and leave the form open. The fifth star closes it,
  // and what was typed is not sent.
  if (index < StarPicker::TOP_INDEX) return UpdateLocalization();
  if (!ChoiceLock::Take(Object())) return;
  Rating::GiveFiveStars();
  Panel::DestroyPanel(Object());
}

Task<> RateForm::OnSubmitClicked() {
  // The lock stays taken during the wait below, so the close button and the fifth star can't
  // destroy the form before the answer comes.
  if (!ChoiceLock::Take(Object())) co_return;
  // Lives until the coroutine ends, so it spans the whole wait.
  const BriskoLoading::Scope loading(Object()->Parent());
  const bool isSent = co_await Rating::Submit(_starCount, _inputContent->Value());
  ShowOutcome(isSent, Object()->Parent());
  Panel::DestroyPanel(Object());
}

void RateForm::OnCloseClicked() {
  if (ChoiceLock::Take(Object())) Panel::DestroyPanel(Object());
}

int RateForm::WidthsOf(std::string_view text) const {
  const Handle<Text> label = _inputContent->Label;
  return static_cast<int>(label->Measure(text).x / label->Object()->Size().x);
}

char32_t RateForm::OnValueInput(const std::string& text, char32_t addedChar) {
  const int rows = CountRows(text, InputField::ToUtf8(addedChar));
  if (std::exchange(_row, rows) != rows) {
    // Five rows give a height of 5 * 40 = 200 and an offset of (5 - 3) * 40 = 80, which keeps the
    // last three in view. Up to three rows need no offset, and a count of 0 still gets the height
    // of one row.
    SetHeight(_inputContent->Label, ROW_HEIGHT * static_cast<float>(std::max(rows, 1)));
    SetAnchoredY(_inputContent->Label, ROW_HEIGHT * static_cast<float>(std::max(rows - VISIBLE_ROWS, 0)));
  }
  // The character goes through unchanged: the validation hook serves here to measure the text, not
  // to refuse input.
  return addedChar;
}
