#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace content {

namespace fs = std::filesystem;

/// Where the builder reads and writes.
struct Folders {
  fs::path Source;
  fs::path Output;
  /// What only the builder needs, to skip work that it has done before.
  fs::path Cache;

  /// How messages name a source file: "content/art/icons.svg".
  std::string Label(const fs::path& file) const;
};

std::string ReadFile(const fs::path& path);

/// Replaces the file in one step, unless it already holds these bytes.
void WriteFile(const fs::path& path, std::string_view bytes);

/// The files in and below `folder`, sorted. An empty extension matches all.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension = {});

/// A short name for some bytes, for telling whether they have changed.
std::string Digest(std::string_view bytes);

/// Changes whenever the builder itself does, which outdates everything it has cached.
const std::string& BuilderDigest();

/// A folder that holds what one run of a step has made, and nothing else. May be filled from several threads.
class OutputFolder {
 public:
  explicit OutputFolder(fs::path root) : _root(std::move(root)) {}

  /// Marks a file as wanted, and gives its path.
  fs::path Keep(const std::string& name);
  void Write(const std::string& name, std::string_view bytes) { WriteFile(Keep(name), bytes); }
  void RemoveOthers() const;

 private:
  fs::path _root;
  std::set<fs::path> _wanted;
  std::mutex _mutex;
};

}  // namespace content
