/*
 * Shows a sheet that asks for a name and reports it through one callback. Show makes the sheet and
 * stores the callback in it; the sign-in button and the field's submit lead to Confirm, the cancel
 * button goes straight to Answer, and Answer ends both paths.
 */
#include "platform/desktop/standins/SignInSheet.h"

#include <utility>

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace platform {

ENGINE_COMPONENT(SignInSheet);

void SignInSheet::Show(Callback done) {
  const engine::ObjectRef sheet = engine::Templates::Instantiate(TEMPLATE);
  if (!sheet) return done("");
  sheet->Persist();
  sheet->Get<SignInSheet>()->_done = std::move(done);
}

void SignInSheet::OnCreate() {
  _name = Find<engine::InputField>("Sheet/Name");
  _name->OnSubmit.Add(this, &SignInSheet::Confirm);
  Find<engine::Button>("Sheet/SignInBtn")->OnClick.Add(this, &SignInSheet::Confirm);
  Find<engine::Button>("Sheet/CancelBtn")->OnClick.Add(this, [this] { Answer(""); });
}

void SignInSheet::OnStart() { _name->Focus(); }

engine::Task<> SignInSheet::Confirm() {
  const std::string& typed = _name->Value();
  const size_t first = typed.find_first_not_of(' ');
  // For " Ann " the first letter is at 1 and the last at 3, so three characters are taken from 1.
  if (first != std::string::npos) co_return Answer(typed.substr(first, typed.find_last_not_of(' ') - first + 1));
  // The tap that led here is about to take the focus away.
  co_await engine::NextFrame();
  _name->Focus();
}

void SignInSheet::Answer(const std::string& name) {
  Object()->Destroy();
  // The callback is taken out before it runs, so a second answer finds none to call.
  if (const Callback done = std::exchange(_done, {})) done(name);
}

}  // namespace platform
