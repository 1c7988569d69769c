#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/tasks/Task.h"

/// Files in the app's data folder. A `path` is relative to that folder unless it is absolute.
/// Reads answer none for a missing or unreadable file. Writes replace the file whole or not at all, and never fail.
class IoUtils {
 public:
  using Bytes = std::vector<uint8_t>;

  static std::string PersistentDataPathCombine(const std::string& path);
  /// Whether a file, not a folder, is there.
  static bool IsExists(const std::string& path);

  static std::optional<std::string> ReadTextFile(const std::string& path);
  static engine::Task<std::optional<std::string>> ReadTextFileAsync(std::string path);
  static engine::Task<std::optional<Bytes>> ReadBytesFromFileAsync(std::string path);

  /// None for an empty file too. Throws when the text does not decode.
  template <class T>
  static std::optional<T> ReadJsonFile(const std::string& path) {
    return Decode<T>(ReadTextFile(path));
  }

  template <class T>
  static engine::Task<std::optional<T>> ReadJsonFileAsync(std::string path) {
    const std::optional<std::string> text = co_await ReadTextFileAsync(path);
    co_return Decode<T>(text);
  }

  template <class T>
  static bool TryReadJsonFile(const std::string& path, std::optional<T>& value) {
    try {
      value = ReadJsonFile<T>(path);
    } catch (const nlohmann::json::exception&) {
      value.reset();
    }
    return value.has_value();
  }

  /// From the built-in text asset with this key.
  template <class T>
  static std::optional<T> ReadJsonFileFromResource(const std::string& path) {
    return Decode<T>(ReadResource(path));
  }

  template <class T>
  static engine::Task<std::optional<T>> ReadJsonFileFromResourcesAsync(std::string path) {
    const std::optional<std::string> text = co_await ReadResourceAsync(path);
    co_return Decode<T>(text);
  }

  template <class T>
  static void WriteJsonFile(const std::string& path, const T& data) {
    try {
      WriteTextFile(path, nlohmann::json(data).dump());
    } catch (const nlohmann::json::exception&) {
      // Data that cannot be encoded leaves the old file, like any other failure.
    }
  }

  /// Fails only when the data cannot be encoded.
  template <class T>
  static engine::Task<> WriteJsonFileAsync(std::string path, T data) {
    const std::string text = nlohmann::json(data).dump();
    const Bytes bytes(text.begin(), text.end());
    co_await WriteBytesToFile(path, bytes);
  }

  static void WriteTextFile(const std::string& path, std::string_view text);
  static engine::Task<> WriteBytesToFile(std::string path, Bytes bytes);

  static void CreateDirectory(const std::string& path);
  /// Replaces `dest`. Throws, leaving `dest` as it was, when it cannot.
  static void MoveFile(const std::string& src, const std::string& dest);
  static void DeleteFile(const std::string& path);

  /// All bytes of a file. Throws when it cannot be read, as do the digests below.
  static Bytes Binary(const std::string& fullPath);
  /// In hexadecimal.
  static std::string Md5(const std::string& fullPath);
  /// In Base64.
  static engine::Task<std::string> ComputeFileMd5Async(std::string fullPath);
  /// Whether the file has this size and this Base64 digest.
  static engine::Task<bool> VerificateFile(std::string fullPath, uint32_t size, std::string md5);

 private:
  static std::optional<std::string> ReadResource(const std::string& key);
  static engine::Task<std::optional<std::string>> ReadResourceAsync(std::string key);

  template <class T>
  static std::optional<T> Decode(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return std::optional<T>(std::in_place, nlohmann::json::parse(*text).get<T>());
  }
};
