#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace content {

/// A mistake in the content. `source` is the "file:line" at which to mend it.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  Error(const std::string& source, fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(source + ": " + fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace content
