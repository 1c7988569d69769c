/*
 * Loads a pop-up onto the current canvas and shows one message until its OK button destroys it.
 * OnCreate finds the content object that SetText fills.
 */
#include "Tovu/dialogs/ErrorPanel.h"

#include "Tovu/panels/Panel.h"
#include "core/assets/AddressableUtils.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/utils/Utils.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

using namespace engine;

ENGINE_COMPONENT(ErrorPanel);

Task<> ErrorPanel::Show(std::string text) {
  const ObjectRef object = co_await AddressableUtils::AsyncLoadAsSceneObject(PATH, Utils::GetCurrentUiCanvas());
  object->Get<ErrorPanel>()->SetText(std::move(text));
}

void ErrorPanel::OnCreate() {
  _content = Find("SafeArea/Bg/Content");
  Find<Button>("SafeArea/Bg/OkBtn")->OnClick.Add(this, [this] { Panel::DestroyPanel(Object()); });
}

void ErrorPanel::SetText(std::string text) {
  // Only the general message goes through localisation. A given text is shown as it is, so the
  // caller has to translate it.
  if (text.empty()) {
    SetLocalizedString(_content, "BriskoCommon", DEFAULT_KEY);
  } else if (const auto label = _content->Get<Text>()) {
    label->Content = std::move(text);
  }
}
