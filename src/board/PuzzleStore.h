#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/catalogue/LevelCatalogue.h"
#include "board/catalogue/OnlinePuzzleRelease.h"
#include "board/format/LevelFile.h"
#include "core/IGameManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// The game's levels: gives the record of the player's level, and jumps ahead to a later one.
class PuzzleStore : public engine::Component, public IGameManager {
 public:
  /// The version of the built-in levels. A downloadable package must be newer.
  static constexpr std::uint32_t BUILTIN_PUZZLE_VERSION = 1;

  void Startup() override;

  /// Each gives a new record. Throws `LevelError` when a file is missing or damaged.
  PuzzleNS::Puzzle LoadCurrentPuzzle();
  PuzzleNS::Puzzle LoadBuildInPuzzle(int index);
  /// The remote rule for the size of looped levels. Empty when there is none, or it is malformed.
  static std::vector<int> GetCirclePuzzleConfig();
  /// Jumps to a level number and reloads the scene, unless the player is there or beyond already.
  void SetPuzzleLevel(int level);

  template <typename Record>
  static Record LoadAsset(const std::string& assetName) {
    const std::optional<std::string> bytes = engine::Assets::ReadFile(assetName);
    if (!bytes) throw LevelError("Missing level file " + assetName);
    return LevelFile::Deserialize<Record>(*bytes);
  }

  // Downloadable level packages. One is fetched and kept, but the game plays only its built-in levels.

  /// Asks the server for its newest package, and downloads that unless it is here already.
  engine::Task<> CheckUpdate();
  /// Calls back with whether the package arrived whole and is now in the cache folder.
  void DownloadRelease(const OnlinePuzzleRelease& release, std::function<void(bool)> callback);
  static std::optional<OnlinePuzzleRelease> LoadCachedRelease();
  static void SaveReleaseToCache(const OnlinePuzzleRelease& release);
  static std::string GetPuzzlePkgInfo() { return {}; }
  static std::optional<std::string> LoadCachedBundle() { return std::nullopt; }
  static void LoadBuiltinVersion() {}

 private:
  void OnReleaseAnswer(const std::string& text);

  LevelCatalogue _catalogue{engine::Assets::ReadFile};
};
