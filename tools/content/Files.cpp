/*
 * Reads, writes and lists the builder's files, and touches no more of them than it must.
 * WriteFile() leaves a file with equal bytes alone. OutputFolder notes through Keep() what a run
 * wants, and RemoveOthers() deletes the rest, so it must come after the last Keep().
 */
#include "tools/content/Files.h"

#include <algorithm>
#include <fstream>

#include "tools/content/Error.h"

namespace content {

std::string Folders::Label(const fs::path& file) const { return "content/" + file.lexically_relative(Source).string(); }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error(path, "cannot be read");
  std::string bytes(fs::file_size(path), '\0');
  in.read(bytes.data(), std::ssize(bytes));
  return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  if (fs::exists(path) && fs::file_size(path) == bytes.size() && ReadFile(path) == bytes) return;
  fs::create_directories(path.parent_path());
  // Next to the target, so that the rename stays within one file system and a reader finds the old
  // file or the new one, not half of it.
  const fs::path temporary = path.string() + ".tmp";
  std::ofstream out(temporary, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  out.close();
  // Checked after close(), which writes out the rest of the buffer and can fail too.
  if (!out) throw Error(path, "cannot be written");
  fs::rename(temporary, path);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // Directories are listed in no fixed order.
  std::ranges::sort(files);
  return files;
}

std::string Digest(std::string_view bytes) { return fmt::format("{:016x}", std::hash<std::string_view>()(bytes)); }

const std::string& BuilderDigest() {
  static const std::string DIGEST = Digest(ReadFile("/proc/self/exe"));
  return DIGEST;
}

fs::path OutputFolder::Keep(const std::string& name) {
  // Normal form here and in RemoveOthers(), or a name such as "a/../b" would not match the listed
  // file.
  fs::path path = (_root / name).lexically_normal();
  const std::scoped_lock lock(_mutex);
  _wanted.insert(path);
  return path;
}

void OutputFolder::RemoveOthers() const {
  for (const fs::path& file : ListFiles(_root)) {
    if (!_wanted.contains(file.lexically_normal())) fs::remove(file);
  }
}

}  // namespace content
