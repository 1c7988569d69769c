/*
 * Puts the bare name of a source file before a message and passes it to the engine's log.
 */
#include "core/utils/LogUtils.h"

#include <filesystem>

#include "engine/base/Log.h"

namespace {

// "src/shop/Shop.cpp" becomes "[Shop]".
std::string Tagged(std::string_view text, std::string_view file) {
  return fmt::format("[{}] {}", std::filesystem::path(file).stem().string(), text);
}

}  // namespace

// The text is an argument, not the format, so braces in it are harmless.
void LogUtils::Log(std::string_view text, std::string_view file) { engine::Log::Info("{}", Tagged(text, file)); }

void LogUtils::Warning(std::string_view text, std::string_view file) { engine::Log::Warning("{}", Tagged(text, file)); }

void LogUtils::Error(std::string_view text, std::string_view file) { engine::Log::Error("{}", Tagged(text, file)); }
