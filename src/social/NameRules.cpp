/*
 * Cleans a name while it is typed, trims it and checks its length, with a toast for each
 * complaint. `TypedName` checks no length, so its result still has to go through `ValidateName`.
 */
#include "social/NameRules.h"

#include "Tovu/overlays/Tovu_Toast.h"
#include "core/utils/TextUtils.h"
#include "engine/ui/InputField.h"

using namespace engine;

namespace Tovu::NameRules {

void FilterInput(Handle<InputField> field, ObjectRef toastParent) {
  field->OnValueChanged.Add(toastParent, [field, toastParent](const std::string& text) {
    std::string cleaned;
    if (!TextUtils::TryRemoveNonAsciiCharacters(text, cleaned)) return;
    // Should this raise the event again, the cleaned text has nothing left to remove and the
    // handler stops above.
    field->SetValue(cleaned);
    Tovu_Toast::Show(toastParent, "TovuCommon", "Profile-LimitedName");
  });
}

std::string TypedName(Handle<InputField> field) {
  const std::string& text = field->Value();
  const size_t first = text.find_first_not_of(' ');
  // For "  Al B " the first letter is at 2 and the last at 5, so 5 - 2 + 1 = 4 characters remain,
  // with the inner space kept. Only spaces give an empty name.
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool ValidateName(std::string_view name, ObjectRef toastParent) {
  // Both limits are allowed lengths, counted in bytes.
  if (name.size() >= MIN_BYTES && name.size() <= MAX_BYTES) return true;
  const char* complaint = name.size() < MIN_BYTES ? "Profile-ChangeNameLess" : "Profile-ChangeNameMore";
  Tovu_Toast::Show(toastParent, "TovuCommon", complaint);
  return false;
}

}  // namespace Tovu::NameRules
