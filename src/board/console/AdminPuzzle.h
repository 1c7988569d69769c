#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Brisko::Scripts::Admin {

/// A name in each language, by language code.
using Names = std::map<std::string, std::string>;

/// A level as the designers' console keeps it.
struct AdminPuzzle {
  /// 0 until the console has stored it.
  int Id = 0;
  Names Name;
  /// The level file's bytes, once they have been downloaded.
  std::optional<std::string> PuzzleData;
  std::map<std::string, nlohmann::json> Attr;
  /// The folder it was listed in. Not part of the stored record.
  int FolderId = 0;

  std::optional<std::string> EnName() const;
};

/// A folder of levels on the console.
struct AdminFolder {
  int Id = 0;
  Names Name;
  std::vector<std::shared_ptr<AdminPuzzle>> AdminPuzzles;

  std::optional<std::string> EnName() const;
};

/// The MessagePack form of an `AdminPuzzle`.
struct AdminPuzzleFormatter {
  static std::string Serialize(const AdminPuzzle& puzzle);
  /// Throws `LevelError`.
  static AdminPuzzle Deserialize(std::string_view bytes);
};

/// The records of the console's JSON lists. Members are matched whatever their letter case. Each throws on a wrong
/// type.
std::vector<std::shared_ptr<AdminPuzzle>> ReadPuzzles(const nlohmann::json& list);
std::vector<std::shared_ptr<AdminFolder>> ReadFolders(const nlohmann::json& list);

}  // namespace Brisko::Scripts::Admin
