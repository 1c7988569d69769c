/*
 * Two separate paths run here. Loading takes the player's index, adds the remote loop rule and the
 * moving-shelf ordinal, and lets the catalogue build the record. Updating asks the server for its
 * release, compares versions with the built-in one and then the recorded one, downloads, checks
 * and writes the package, and records the release last. Nothing on the loading path reads what the
 * update path stores.
 */
#include "board/PuzzleStore.h"

#include "backend/account/AccountManager.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataManager.h"
#include "backend/network/NetworkManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "board/RemoteConfigKeys.h"
#include "core/Managers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "engine/base/Log.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "platform/OutsideJson.h"
#include "platform/Preferences.h"

using engine::Log;

namespace {

constexpr const char* CACHED_RELEASE_KEY = "cached_puzzles_rsp";
constexpr double DOWNLOAD_TIMEOUT_SECONDS = 120;

}  // namespace

void PuzzleStore::Startup() {
  Log::Info("PuzzleStore starting...");
  _status = ManagerStatus::Started;
}

PuzzleNS::Puzzle PuzzleStore::LoadCurrentPuzzle() {
  return LoadBuildInPuzzle(Managers::UserData->CurrentPuzzleIndex());
}

PuzzleNS::Puzzle PuzzleStore::LoadBuildInPuzzle(int index) {
  return _catalogue.Load(index, GetCirclePuzzleConfig(), GameUtils::IsMoveShelfLevel(index));
}

std::vector<int> PuzzleStore::GetCirclePuzzleConfig() {
  std::vector<int> rule = Managers::CloudServices->GetListIntRemoteConfig(RemoteConfigKeys::LOOP_PUZZLE_DEEP_CONFIG);
  // An empty list fails `IsLoopRule` too, so the catalogue falls back to its built-in factors.
  if (!LevelCatalogue::IsLoopRule(rule)) rule.clear();
  return rule;
}

void PuzzleStore::SetPuzzleLevel(int level) {
  // Levels count from 1 and indices from 0: at index 4 the player is on level 5, so 5 is ignored
  // (4 <= 4) while 6 stores index 5.
  if (level <= 0 || level - 1 <= Managers::UserData->CurrentPuzzleIndex()) return;
  // Must come before the reload, because `LoadCurrentPuzzle` picks the level by this index.
  Managers::UserData->SetCurrentPuzzleIndex(level - 1);
  GameData::ClearCurrent();
  ZezozUdozuDivovar::ReloadScene();
}

engine::Task<> PuzzleStore::CheckUpdate() {
  co_await engine::Until([] { return Managers::Account->IsStarted(); });
  const ServerAnswer answer = co_await Managers::Network->GetAsync("online_release");
  if (!answer.IsOk()) co_return;
  // Parsing, wrong types and a malformed hash in `DownloadRelease` all throw; caught here, they
  // cost only this check.
  try {
    OnReleaseAnswer(answer.Text);
  } catch (const std::exception& error) {
    Log::Warning("Exception:{}", error.what());
  }
}

void PuzzleStore::OnReleaseAnswer(const std::string& text) {
  Log::Info("{}", text);
  const OnlinePuzzleRelease release =
      platform::ParseOutsideJson<nlohmann::json>(text).get<OnlinePuzzleReleaseRsp>().defaultPackage;
  // An equal version stops here as well: with the built-in at 1, a release needs at least 2 to go
  // on.
  if (release.dataVersion <= BUILTIN_PUZZLE_VERSION) {
    Log::Info("Builtin version is newer; Skip download");
    return;
  }
  const std::optional<OnlinePuzzleRelease> cached = LoadCachedRelease();
  if (cached && !release.IsNewThan(&*cached)) {
    Log::Info("Cached version is newer, skip download");
    return;
  }
  // The release is recorded only once its file is stored, so a failed download leaves the old
  // record and the next check tries again.
  DownloadRelease(release, [release](bool isStored) {
    if (isStored) SaveReleaseToCache(release);
  });
}

void PuzzleStore::DownloadRelease(const OnlinePuzzleRelease& release, std::function<void(bool)> callback) {
  // `GetHash` lets only hexadecimal digits through, so the name cannot hold a path separator. It
  // throws before any request is sent.
  const std::filesystem::path file = platform::Files().CacheFolder() / "puzzles" / release.GetHash();
  platform::HttpRequest request{
      .Url = release.resource, .TimeoutSeconds = DOWNLOAD_TIMEOUT_SECONDS, .FollowRedirects = true};
  platform::Http().Send(std::move(request), [release, file, callback](platform::HttpResponse response) {
    // The checksum has to be taken before the body is moved into the write.
    if (response.IsSuccess() && release.Matches(response.Body)) {
      platform::Files().WriteAsync(file, std::move(response.Body), callback);
    } else if (callback) {
      callback(false);
    }
  });
}

std::optional<OnlinePuzzleRelease> PuzzleStore::LoadCachedRelease() {
  const std::string text = platform::Prefs().GetString(CACHED_RELEASE_KEY);
  if (text.empty()) return std::nullopt;
  return platform::ParseOutsideJson<nlohmann::json>(text).get<OnlinePuzzleRelease>();
}

void PuzzleStore::SaveReleaseToCache(const OnlinePuzzleRelease& release) {
  platform::Prefs().SetString(CACHED_RELEASE_KEY, nlohmann::json(release).dump());
}
