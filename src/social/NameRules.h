#pragma once

#include <string>
#include <string_view>

#include "engine/base/Handle.h"

namespace engine {
class InputField;
}

/// What a nickname or a team's name may be. Each complaint is a toast under `toastParent`.
namespace Tovu::NameRules {

constexpr size_t MIN_BYTES = 3;
constexpr size_t MAX_BYTES = 15;

/// From now on takes everything but printable ASCII out of the field as it is typed.
void FilterInput(engine::Handle<engine::InputField> field, engine::ObjectRef toastParent);
/// The field's text without the spaces at its ends.
std::string TypedName(engine::Handle<engine::InputField> field);
/// Whether the name is neither too short nor too long.
bool ValidateName(std::string_view name, engine::ObjectRef toastParent);

}  // namespace Tovu::NameRules
