/*
 * Loads the message body from its prefab, sets its text and hands it back, either bare or placed
 * in a Dialog. The hooks find the child objects and connect the button, whose click dismisses the
 * body. SetText writes to the object that SetUpHook finds, so that hook has to run first.
 */
#include "Tovu/dialogs/ErrorDialogContent.h"

#include "Tovu/panels/Dialog.h"
#include "core/assets/AddressableUtils.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace Tovu {

ENGINE_COMPONENT(ErrorDialogContent);

// The strings are taken by value so that the coroutine owns them while it waits for the prefab;
// references could dangle by then.
ErrorDialogContent::Opening ErrorDialogContent::Show(ObjectRef parent, std::string table, std::string key) {
  const ObjectRef object = co_await AddressableUtils::AsyncLoadAsSceneObject(PATH, parent);
  const auto body = object->Get<ErrorDialogContent>();
  body->SetText(std::move(table), std::move(key));
  co_return body;
}

ErrorDialogContent::Opening ErrorDialogContent::ShowWithDefaultDialog(ObjectRef parent, std::string table,
                                                                      std::string key) {
  // The body is loaded without a parent, because `parent` is meant for the Dialog that receives
  // the body next.
  const auto body = co_await Show(nullptr, std::move(table), std::move(key));
  co_await Dialog::ShowWithContent(parent, body);
  co_return body;
}

void ErrorDialogContent::SetText(std::string table, std::string key) {
  // One missing half replaces both: a table given without a key still shows the general text,
  // since a key means something only within its own table.
  if (table.empty() || key.empty()) {
    table = "BriskoCommon";
    key = DEFAULT_KEY;
  }
  SetLocalizedString(_content, table, key);
}

void ErrorDialogContent::SetUpHook() {
  DialogContent::SetUpHook();
  _content = Find("TipsBg/Desc");
  _button = Find<Button>("Button");
}

void ErrorDialogContent::StartHook() {
  DialogContent::StartHook();
  _button->OnClick.Add(this, &ErrorDialogContent::OnClickButton);
}

}  // namespace Tovu
