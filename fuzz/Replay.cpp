// zandorell-replay TARGET FILE...: runs inputs once, with any compiler. Those in a folder "seeds" must be accepted, so
// that they do not quietly stop reaching the code that they were written for.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>

#include "engine/base/Log.h"
#include "fuzz/Target.h"

namespace {

bool Replay(const fuzz::Target::Run& run, const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("Cannot read " + file.string());
  std::cerr << "Running " << file.string() << '\n';
  if (run(std::string(std::istreambuf_iterator<char>(stream), {})) || file.parent_path().filename() != "seeds")
    return true;
  std::cerr << "This seed is no longer accepted.\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 3) throw std::invalid_argument("Usage: zandorell-replay TARGET FILE...");
  engine::Log::SetLevel(engine::Log::Level::Error);
  const fuzz::Target::Run run = fuzz::Target::Named(argv[1]).Prepare();
  bool succeeded = true;
  for (const char* file : std::span(argv, argc).subspan(2)) succeeded &= Replay(run, file);
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "zandorell-replay: " << error.what() << '\n';
  return EXIT_FAILURE;
}
