#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "server/Api.h"

namespace server {

/// A server on an empty database, called without the network.
class ServerTest : public testing::Test {
 protected:
  ~ServerTest() override { std::filesystem::remove_all(Settings.DataFolder); }

  /// `path` is below "/api/".
  Response Send(const std::string& method, const std::string& path, const std::string& token, std::string body = "") {
    return Service.Handle({method, "/api/" + path, {{"x-qkx-session-token", token}}, std::move(body)});
  }

  /// The answer of a request that must succeed.
  Json Call(const std::string& method, const std::string& path, const std::string& token, const Json& body = nullptr) {
    const Response response = Send(method, path, token, body.is_null() ? "" : body.dump());
    EXPECT_EQ(response.Code, Status::Ok) << path << ": " << response.Body;
    return Json::parse(response.Body);
  }

  /// The session token of a new anonymous account.
  std::string Register() { return Call("POST", "user/register", "")["Token"]; }

  Options Settings{.DataFolder = MakeFolder()};
  Api Service{Settings};

 private:
  static std::filesystem::path MakeFolder() {
    std::string pattern = testing::TempDir() + "zandorell-server-XXXXXX";
    return mkdtemp(pattern.data());
  }
};

}  // namespace server
