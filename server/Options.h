#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace server {

/// How one server is set up.
struct Options {
  /// Holds the database. It is created when missing.
  std::filesystem::path DataFolder;
  std::string Host = "127.0.0.1";
  /// 0 takes any free port.
  int Port = 0;
  /// The JSON object that "checkUpdate" sends as its "result"; empty for no notice.
  std::string UpdateNotice;
  /// What games sign their requests for an upload token, and their feedback entries, with.
  std::string FeedbackApiKey = "5d1c0a7e93b2f468";
  std::string FeedbackMd5Key = "shelf7Qm2xVt9LbK";
  /// Unix time in seconds, asked on the server's threads. The system clock when empty.
  std::function<int64_t()> Now;
  /// Makes tokens repeatable, and so guessable: for scripted runs only.
  std::optional<uint64_t> Seed;
};

}  // namespace server
