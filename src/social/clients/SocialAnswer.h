#pragma once

#include <optional>
#include <string>

#include "backend/network/NetworkManager.h"
#include "engine/base/Log.h"
#include "social/clients/JsonFields.h"

/// An answer of the team or ranking service. One that is not JSON, or that comes after the player has changed
/// accounts, counts as no answer.
class SocialAnswer {
 public:
  static engine::Task<SocialAnswer> Get(std::string path);
  static engine::Task<SocialAnswer> Post(std::string path, platform::Json body = nullptr);
  static engine::Task<SocialAnswer> Put(std::string path, platform::Json body);

  /// The HTTP status; 0 when no answer came.
  int Status() const { return _status; }
  bool IsOk() const { return _status == ServerAnswer::STATUS_OK; }
  /// The answer's "code", or the status when the request failed.
  int Code() const { return IsOk() ? Read<int>("/code").value_or(0) : _status; }
  /// Whether there is a value other than null at a path such as "/payload/team".
  bool Has(const std::string& path) const { return !At(path).is_null(); }

  /// The value at a path, or `absent`. Nothing when the request failed, the answer is no object or the value is no `T`.
  template <class T>
  std::optional<T> Read(const std::string& path, T absent = {}) const {
    if (!IsOk() || !_body.is_object()) return std::nullopt;
    try {
      return Has(path) ? JsonFields::As<T>(At(path)) : std::move(absent);
    } catch (const std::exception& error) {
      engine::Log::Warning("The server's {} is unreadable: {}", path, error.what());
      return std::nullopt;
    }
  }

 private:
  static engine::Task<SocialAnswer> Receive(engine::Task<ServerAnswer> request);
  const nlohmann::json& At(const std::string& path) const;

  int _status = 0;
  nlohmann::json _body;
};
