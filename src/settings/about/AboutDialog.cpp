/*
 * Opens the about page as a dialog and supplies the Close that the base page ties to its back
 * button.
 */
#include "settings/about/AboutDialog.h"

#include "Tovu/panels/Tovu_Panel.h"
#include "core/assets/AddressableUtils.h"

using namespace engine;

ENGINE_COMPONENT(AboutDialog);

Task<Handle<AboutDialog>> AboutDialog::Show(ObjectRef parent) {
  return AddressableUtils::Open<AboutDialog>(PATH, parent);
}

void AboutDialog::Close() { Tovu::Tovu_Panel::DestroyPanel(Object()); }
