/*
 * Fills in the explanation with the product's name and waits for the continue button. OnCreate
 * finds the text object that OnStart then localises.
 */
#include "Tovu/dialogs/AttPanel.h"

#include "core/Managers.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/localization/LocalizationManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

ENGINE_COMPONENT(AttPanel);

void AttPanel::OnCreate() { _attContent = Find<ScrollView>("SafeArea/Bg/Scroll View")->Content->Find<Text>("Content"); }

void AttPanel::OnStart() {
  SetLocalizedString(_attContent->Object(), "Language", "ATT-content", {Managers::Localization->GetProductName()});
  Find<Button>("SafeArea/Bg/ContinueBtn")->OnClick.Add(this, &AttPanel::OnContinueClicked);
}

void AttPanel::OnContinueClicked() {
  // Subscribers are told first, while the panel still exists; only then is it destroyed.
  OnContinueClickEvent();
  Object()->Destroy();
}
