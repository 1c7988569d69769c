// zandorell-fuzz --target=NAME [libFuzzer's options] [FOLDER or FILE...]

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/base/Log.h"
#include "fuzz/Mutator.h"
#include "fuzz/Target.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr std::string_view TARGET_OPTION = "--target=";

// Both are set in LLVMFuzzerInitialize, which libFuzzer calls once before the other hooks.
const fuzz::Target* target = nullptr;
fuzz::Target::Run run;

std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Gives libFuzzer's own mutator a copy with 64 spare bytes so that the text can grow, then cuts
// the copy to the size returned. A text of 10 bytes gets a buffer of 74.
std::string MutateBytes(std::string_view text) {
  constexpr size_t ROOM_TO_GROW = 64;
  std::string bytes(text);
  bytes.resize(text.size() + ROOM_TO_GROW);
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), text.size(), bytes.size()));
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
  std::string_view name;
  for (const std::string_view argument : std::span(*arguments, *count)) {
    // If the option is repeated, the last one wins; without it the name stays empty.
    if (argument.starts_with(TARGET_OPTION)) name = argument.substr(TARGET_OPTION.size());
  }
  engine::Log::SetLevel(engine::Log::Level::Error);
  target = &fuzz::Target::Named(name);
  run = target->Prepare();
  // Before the statics that the target has brought to life.
  std::atexit([] { run = nullptr; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  run(AsText(data, size));
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  fuzz::Mutator mutator(seed, MutateBytes);
  // The result is a string of its own, so `data` still holds the input if the change is turned
  // down below, and returning `size` keeps it.
  const std::string changed = target->Mutate(mutator, AsText(data, size));
  // Cut off, a script could end in half a command.
  if (changed.empty() || changed.size() > maxSize) return size;
  std::ranges::copy(changed, data);
  return changed.size();
}
