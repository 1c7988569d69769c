/*
 * Closes whatever dialog body or panel encloses the button, found by climbing the parents on each
 * click.
 */
#include "Tovu/buttons/DismissButton.h"

#include "Tovu/panels/DialogContent.h"
#include "Tovu/panels/Panel.h"
#include "Tovu/panels/Tovu_Panel.h"
#include "engine/ui/Button.h"

namespace Tovu {

ENGINE_COMPONENT(DismissButton);

void DismissButton::OnStart() { Get<engine::Button>()->OnClick.Add(this, &DismissButton::Dismiss); }

void DismissButton::Dismiss() const {
  // The search starts at the button's own object and ends at the first match, so the innermost
  // container closes and those around it stay. If none is found, the click does nothing.
  for (engine::ObjectRef object = Object(); object; object = object->Parent()) {
    if (const auto body = object->Get<DialogContent>()) return body->Dismiss(DialogContent::RESULT_CLOSE);
    if (object->Get<Panel>()) return Panel::DestroyPanel(object);
    if (object->Get<Tovu_Panel>()) return Tovu_Panel::DestroyPanel(object);
  }
}

}  // namespace Tovu
