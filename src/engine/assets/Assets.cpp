/*
 * Reads files below the content folder and holds the queue of loads. Enqueue stamps each request
 * with the current frame, and CompleteLoads finishes those from earlier frames in the order asked.
 * File reads go through Locate, which turns away paths that would leave the folder.
 */
#include "engine/assets/Assets.h"

#include <deque>
#include <filesystem>
#include <fstream>

#include "engine/scene/Templates.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Pending {
  AnyLoad Load;
  int64_t AskedInFrame;
};

std::deque<Pending> pending;

std::string& RootFolder() {
  static std::string folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/zandorell";
  return folder;
}

bool StaysInside(std::string_view path) {
  // System calls end a path at a null character, so the file opened would not be the one checked.
  if (path.find('\0') != std::string_view::npos) return false;
  for (const fs::path& segment : fs::path(path)) {
    // Whole segments are compared, so "a..b" passes while "files/../x" and "/x" do not.
    if (segment == ".." || segment == "/") return false;
  }
  return true;
}

}  // namespace

const std::string& Assets::Root() { return RootFolder(); }

void Assets::SetRoot(std::string folder) { RootFolder() = std::move(folder); }

Load<ObjectRef> Assets::Instantiate(std::string key, ObjectRef parent) {
  // A handle that was never set asks for no parent; one whose object is gone asks for nothing at all.
  const Lifetime destination = Lifetime(parent) == Lifetime() ? Lifetime::Forever() : Lifetime(parent);
  return Request<ObjectRef>(std::move(key), destination,
                            [parent](const std::string& name) { return Templates::Instantiate(name, parent); });
}

std::optional<std::string> Assets::ReadFile(std::string_view key) { return ReadBuilt("files/" + std::string(key)); }

std::optional<std::string> Assets::ReadBuilt(std::string_view path) {
  const std::optional<std::string> file = Locate(path);
  if (!file) return std::nullopt;
  // Opened at the end, so that tellg gives the size. An empty file gives an empty string, not
  // nullopt.
  std::ifstream stream(*file, std::ios::binary | std::ios::ate);
  if (!stream) return std::nullopt;
  std::string bytes(static_cast<size_t>(stream.tellg()), '\0');
  if (!stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

std::optional<std::string> Assets::Locate(std::string_view path) {
  std::string file = Root() + "/" + std::string(path);
  std::error_code ignored;
  if (!StaysInside(path) || !fs::is_regular_file(file, ignored)) return std::nullopt;
  return file;
}

void Assets::Enqueue(AnyLoad load) { pending.push_back({std::move(load), Time::Frame}); }

void Assets::CompleteLoads() {
  // Loads asked for by callbacks in this loop carry the current frame and wait for the next, so
  // the loop ends.
  while (!pending.empty() && pending.front().AskedInFrame < Time::Frame) {
    // Taken off the queue before it completes, as its callbacks may add to the queue or drop it.
    const AnyLoad load = std::move(pending.front().Load);
    pending.pop_front();
    load.Complete();
  }
}

void Assets::DropLoads() {
  for (const Pending& request : std::exchange(pending, {})) request.Load.Release();
}

}  // namespace engine
