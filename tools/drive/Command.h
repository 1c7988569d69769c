#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "drive/Arguments.h"
#include "drive/Driver.h"

namespace drive {

/// A command of the driver. Defining one in any file of commands/ registers it:
///
///     const Command WAIT("wait SECONDS", [](Driver& driver, Arguments& in) { driver.Wait(in.Number()); });
///
/// The body returns the members of its answer, or nothing. It fails by throwing.
class Command {
 public:
  /// The first word of `usage` is the command's name.
  template <typename Body>
  Command(std::string usage, Body body) : _usage(std::move(usage)) {
    if constexpr (std::is_void_v<std::invoke_result_t<Body, Driver&, Arguments&>>) {
      _body = [body](Driver& driver, Arguments& in) { return body(driver, in), Json::object(); };
    } else {
      _body = body;
    }
    Register();
  }

  /// Runs the command that the line begins with.
  static Json Run(Driver& driver, std::string_view line);

 private:
  void Register() const;

  std::string _usage;
  std::function<Json(Driver&, Arguments&)> _body;
};

}  // namespace drive
