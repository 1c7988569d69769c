#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Fields.h"

namespace Tovu {

/// Subscribes the calls that a template lists in the field `name` to `event`. An event that carries one number passes
/// it as the call's argument.
template <class... Args>
void WireCalls(engine::Fields& fields, std::string_view name, engine::Event<Args...>& event) {
  std::vector<engine::Call> calls;
  fields(name, calls);
  for (engine::Call& call : calls) {
    event.Add([call = std::move(call)]([[maybe_unused]] Args... args) mutable {
      if constexpr (sizeof...(Args) == 1 && (std::is_integral_v<Args> && ...)) call.Argument = std::to_string(args...);
      call();
    });
  }
}

}  // namespace Tovu
