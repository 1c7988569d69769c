#pragma once

#include <string_view>

/// Writes to the log under the name of a source file: "[Name] text".
class LogUtils {
 public:
  static void Log(std::string_view text, std::string_view file = {});
  static void Warning(std::string_view text, std::string_view file = {});
  static void Error(std::string_view text, std::string_view file = {});
};

namespace Brisko::Scripts::Utils {

/// The editor's log. The game has no editor, so it writes nothing.
class DebugEditorLogger {
 public:
  static void LogError(std::string_view /*logStr*/, bool /*isLog*/ = true, bool /*isShowFrameCount*/ = true,
                       std::string_view /*file*/ = {}) {}
};

}  // namespace Brisko::Scripts::Utils
