#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/console/AdminPuzzle.h"
#include "platform/HttpRequest.h"

namespace Brisko::Scripts::Admin {

struct UserDataKeys {
  static constexpr const char* AdminToken = "admin_token";
};

/// The client of the level designers' console, a web service that keeps levels in folders. It is for design tools; the
/// game does not use it.
///
/// The folder and level operations need a project and a login, and run one at a time. A call that cannot run is
/// dropped without its callback.
class AdminStore {
 public:
  using Done = std::function<void(bool ok)>;
  /// The answer is empty after a failure.
  using Answered = std::function<void(bool ok, const std::string& answer)>;
  using Bytes = std::vector<std::uint8_t>;
  using AnsweredBytes = std::function<void(bool ok, const Bytes& answer)>;
  using Form = std::vector<platform::FormPart>;

  /// The setting that gives `EDITOR_BASE_URL`.
  static constexpr const char* BASE_URL_SETTING = "level_console";
  /// The console's address, ending in "/api/". The token is sent to no other scheme, host or port.
  static std::string EDITOR_BASE_URL();

  static AdminStore& Instance();

  std::string ProjectCode;
  /// Nothing until the folders have been downloaded.
  std::optional<std::vector<std::shared_ptr<AdminFolder>>> AdminFolders;

  /// Kept across runs. Empty means logged out.
  static std::string Token();
  static void SetToken(std::string token);
  static bool IsLoggedIn() { return !Token().empty(); }
  /// The callback runs when the console rejects the token.
  void SetTokenErrorCallBack(std::function<void()> callback) { _tokenErrorCallbcak = std::move(callback); }

  /// A successful answer without a token counts as a failure.
  void Login(const std::string& email, const std::string& password, Answered callback);
  /// Without `force`, a list that is already there is not fetched again.
  void DownloadFolders(Done callback, bool force = false);
  void DownloadPuzzles(std::shared_ptr<AdminFolder> folder, Done callback, bool force = false);
  void DownloadPuzzleData(std::shared_ptr<AdminPuzzle> puzzle, Done callback);
  /// Creates a level whose `Id` is 0, and replaces any other.
  void UploadPuzzle(std::shared_ptr<AdminPuzzle> puzzle, Done callback);
  void UploadPuzzleWithResources(std::optional<Form> formData, int folderId, int puzzleId, Done callback);
  std::shared_ptr<AdminFolder> GetFolderById(int folderId) const;

  // A `url` is a path below the base address, or a full address when it begins with "http".

  void GET(const std::string& url, Answered callback);
  void GET(const std::string& url, AnsweredBytes callback);
  void POST(const std::string& url, const std::string& json, Answered callback);
  void POST(const std::string& url, const Bytes& bytes, Answered callback);
  void PUT(const std::string& url, const Bytes& bytes, Answered callback);
  void SendPostRequest(const std::string& url, Form form, Answered callback);

 private:
  using AnswerReader = std::function<void(const std::string& answer)>;

  AdminStore() = default;

  bool CheckValid() const { return !_isLoading && !ProjectCode.empty() && IsLoggedIn(); }
  /// Marks a guarded request as under way and gives its answer handler. An answer that `read` throws on is a failure.
  Answered BeginGuarded(Done callback, AnswerReader read = {});
  std::string FolderPath(int folderId) const;
  void SendRequest(const char* method, const std::string& url, std::string body, const char* type, Answered callback);
  /// Follows redirects itself, so that it can decide at every hop whether the token goes along.
  void Send(platform::HttpRequest request, int redirectsLeft, std::function<void(platform::HttpResponse)> done);
  void OnTokenError();

  bool _isLoading = false;
  std::function<void()> _tokenErrorCallbcak;
};

}  // namespace Brisko::Scripts::Admin
