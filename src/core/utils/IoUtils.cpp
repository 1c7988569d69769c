/*
 * Gives access to files and built-in assets, and turns the platform's callbacks into tasks that
 * can be awaited. ReadTextFileAsync, WriteBytesToFile and ComputeFileMd5Async each create a
 * promise, let the completion callback settle it and return its task. The byte read builds on the
 * text read, and VerificateFile on the Base64 digest.
 */
#include "core/utils/IoUtils.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/Assets.h"
#include "platform/FileStore.h"
#include "platform/Hashes.h"
#include "platform/Threads.h"

using namespace engine;
using platform::Files;

std::string IoUtils::PersistentDataPathCombine(const std::string& path) { return Files().Resolve(path); }

bool IoUtils::IsExists(const std::string& path) { return Files().Exists(path); }

std::optional<std::string> IoUtils::ReadTextFile(const std::string& path) { return Files().Read(path); }

Task<std::optional<std::string>> IoUtils::ReadTextFileAsync(std::string path) {
  const Promise<std::optional<std::string>> read;
  // The callback holds its own copy of the promise, because it may run after this function has
  // returned.
  Files().ReadAsync(path, [read](std::optional<std::string> text) { read.Resolve(std::move(text)); });
  return read.GetTask();
}

Task<std::optional<IoUtils::Bytes>> IoUtils::ReadBytesFromFileAsync(std::string path) {
  const std::optional<std::string> text = co_await ReadTextFileAsync(path);
  if (!text) co_return std::nullopt;
  // An empty file gives an empty vector, not none.
  co_return Bytes(text->begin(), text->end());
}

std::optional<std::string> IoUtils::ReadResource(const std::string& key) { return Assets::ReadFile(key); }

Task<std::optional<std::string>> IoUtils::ReadResourceAsync(std::string key) {
  // Only the start is put off: the read after the wait is the same blocking one.
  co_await NextFrame();
  co_return ReadResource(key);
}

void IoUtils::WriteTextFile(const std::string& path, std::string_view text) {
  try {
    Files().Write(path, text);
  } catch (const std::system_error&) {
    // The old file is still whole, and that is all that callers rely on.
  }
}

Task<> IoUtils::WriteBytesToFile(std::string path, Bytes bytes) {
  const Promise<> ended;
  // The outcome is dropped, so a finished task tells that the attempt is over, not that the file
  // was written.
  Files().WriteAsync(path, std::string(bytes.begin(), bytes.end()), [ended](bool /*written*/) { ended.Resolve(); });
  return ended.GetTask();
}

void IoUtils::CreateDirectory(const std::string& path) {
  std::error_code ignored;
  // With an error code the call does not throw on a file system error, and a folder that already
  // exists is no error.
  std::filesystem::create_directories(Files().Resolve(path), ignored);
}

void IoUtils::MoveFile(const std::string& src, const std::string& dest) { Files().Move(src, dest); }

void IoUtils::DeleteFile(const std::string& path) { Files().Delete(path); }

IoUtils::Bytes IoUtils::Binary(const std::string& fullPath) {
  const std::optional<std::string> bytes = Files().Read(fullPath);
  if (!bytes) throw std::system_error(std::make_error_code(std::errc::io_error), "cannot read " + fullPath);
  return {bytes->begin(), bytes->end()};
}

std::string IoUtils::Md5(const std::string& fullPath) { return platform::ToHex(platform::Md5OfFile(fullPath)); }

Task<std::string> IoUtils::ComputeFileMd5Async(std::string fullPath) {
  const Promise<std::string> computed;
  // Shared, because the background work fills it and the report reads it after this function's
  // locals are gone.
  const auto digest = std::make_shared<std::string>();
  const auto report = [computed, digest](std::exception_ptr error) {
    // An exception from the background work rejects the task, so it reaches whoever awaits the
    // digest.
    error ? computed.Reject(error) : computed.Resolve(platform::ToBase64(*digest));
  };
  platform::RunInBackground([digest, fullPath] { *digest = platform::Md5OfFile(fullPath); }, report);
  return computed.GetTask();
}

Task<bool> IoUtils::VerificateFile(std::string fullPath, uint32_t size, std::string md5) {
  // Comparing sizes first spares hashing a file that cannot match. file_size throws for a missing
  // file, so that case does not answer false.
  if (std::filesystem::file_size(fullPath) != size) co_return false;
  const std::string actual = co_await ComputeFileMd5Async(fullPath);
  co_return actual == md5;
}
