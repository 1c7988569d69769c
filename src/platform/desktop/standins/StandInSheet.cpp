/*
 * Runs a sheet whose parts are bound by its template, and turns the player's choice into one
 * optional text. Show stores the callback in the new sheet, OnCreate ties the buttons and the
 * field to Confirm or Answer, and Answer removes the sheet before it calls back.
 */
#include "platform/desktop/standins/StandInSheet.h"

#include <utility>

#include "engine/scene/Fields.h"
#include "engine/scene/Templates.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace platform {

ENGINE_COMPONENT(StandInSheet);

void StandInSheet::Show(std::string_view key, Callback done) {
  if (const engine::ObjectRef sheet = engine::Templates::Instantiate(key)) {
    sheet->Persist();
    sheet->Get<StandInSheet>()->_done = std::move(done);
  } else if (done) {
    // A sheet that can't be made answers like a cancelled one, so the caller isn't left waiting.
    done(std::nullopt);
  }
}

void StandInSheet::Bind(engine::Fields& fields) {
  fields("Input", _input);
  fields("Confirm", _confirm);
  fields("Cancel", _cancel);
}

void StandInSheet::OnCreate() {
  _confirm->OnClick.Add(this, &StandInSheet::Confirm);
  if (_input) _input->OnSubmit.Add(this, &StandInSheet::Confirm);
  if (_cancel) _cancel->OnClick.Add(this, [this] { Answer(std::nullopt); });
}

void StandInSheet::OnStart() {
  if (_input) _input->Focus();
}

engine::Task<> StandInSheet::Confirm() {
  // Without a field, confirming gives an empty text, which the caller can still tell from the
  // nullopt of a cancel.
  if (!_input) co_return Answer("");
  const std::string& typed = _input->Value();
  const size_t first = typed.find_first_not_of(' ');
  // For "  Bo " the first letter is at 2 and the last at 3, so the answer is "Bo". A text of
  // blanks alone falls through and keeps the sheet open.
  if (first != std::string::npos) co_return Answer(typed.substr(first, typed.find_last_not_of(' ') - first + 1));
  // The tap that led here is about to take the focus away.
  co_await engine::NextFrame();
  _input->Focus();
}

void StandInSheet::Answer(std::optional<std::string> answer) {
  Object()->Destroy();
  // Emptying the member first keeps a second tap from answering again.
  if (const Callback done = std::exchange(_done, {})) done(std::move(answer));
}

}  // namespace platform
