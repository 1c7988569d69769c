/*
 * Converts console records between three forms: the structs, a MessagePack map for one level, and
 * the JSON lists of levels and folders. The MessagePack side matches its short keys exactly and
 * can both write and read; the JSON side only reads, and ignores letter case. Both readers leave a
 * field at its default when its key is absent.
 */
#include "board/console/AdminPuzzle.h"

#include <algorithm>
#include <cctype>

#include "board/format/LevelError.h"
#include "board/format/Packing.h"
#include "platform/Hashes.h"

namespace Brisko::Scripts::Admin {
namespace {

using nlohmann::json;

std::optional<std::string> English(const Names& names) {
  const auto found = names.find("en");
  return found == names.end() ? std::nullopt : std::optional(found->second);
}

/// Null when the object has no such member, or has null there.
const json* FindMember(const json& object, std::string_view name) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  // `get_ref` throws when the value is no object. A null member is passed over, so {"ID": null,
  // "id": 7} still gives 7.
  for (const auto& [key, value] : object.get_ref<const json::object_t&>()) {
    if (std::ranges::equal(key, name, {}, lower, lower) && !value.is_null()) return &value;
  }
  return nullptr;
}

template <typename T>
void ReadMember(const json& object, std::string_view name, T& into) {
  // A missing or null member leaves the target as it was, so an `Id` stays 0.
  if (const json* value = FindMember(object, name)) into = value->get<T>();
}

json ReadAnyValue(const Packing::Value& value) {
  // An attribute may be of any type, so it is packed again and decoded by the JSON library. That
  // library's errors become `LevelError`, which `Deserialize` promises.
  msgpack::sbuffer bytes;
  msgpack::pack(bytes, value);
  try {
    return json::from_msgpack(bytes.data(), bytes.data() + bytes.size());
  } catch (const json::exception& error) {
    throw LevelError(error.what());
  }
}

template <typename ReadValue>
auto ReadTextMap(const Packing::Value& value, ReadValue readValue) {
  // The reader's return type sets the map's value type: strings for names, JSON for attributes.
  std::map<std::string, decltype(readValue(value))> map;
  if (value.is_nil()) return map;
  for (const msgpack::object_kv& entry : Packing::ReadMap(value)) {
    // With a repeated key, the later entry wins.
    map[std::string(Packing::ReadText(entry.key))] = readValue(entry.val);
  }
  return map;
}

}  // namespace

std::optional<std::string> AdminPuzzle::EnName() const { return English(Name); }

std::optional<std::string> AdminFolder::EnName() const { return English(Name); }

std::string AdminPuzzleFormatter::Serialize(const AdminPuzzle& puzzle) {
  Packing::Writer writer;
  // The JSON library's output is MessagePack already, so it goes in unwrapped.
  const auto writeJson = [&](const json& value) {
    std::string bytes;
    json::to_msgpack(value, bytes);
    writer.Raw(bytes);
  };
  // Must equal the number of key and value pairs written below; a new field has to raise it.
  writer.MapHeader(4);
  writer.Text("id");
  writer.Int(puzzle.Id);
  writer.Text("name");
  writeJson(puzzle.Name);
  writer.Text("data");
  if (puzzle.PuzzleData) {
    writer.Binary(*puzzle.PuzzleData);
  } else {
    // Absent data still needs a value here, or the map would fall short of its four pairs.
    writer.Nil();
  }
  writer.Text("attr");
  writeJson(puzzle.Attr);
  return writer.Bytes();
}

AdminPuzzle AdminPuzzleFormatter::Deserialize(std::string_view bytes) {
  // Owns the parsed objects that the loop refers to, so it has to outlive the loop.
  const msgpack::object_handle root = Packing::Parse(bytes);
  AdminPuzzle puzzle;
  // Unknown keys match no branch and are skipped.
  for (const auto& [keyValue, value] : Packing::ReadMap(root.get())) {
    const std::string_view key = Packing::ReadText(keyValue);
    if (key == "id") {
      puzzle.Id = Packing::ReadInt(value);
    } else if (key == "name") {
      puzzle.Name = ReadTextMap(value, [](const Packing::Value& text) { return std::string(Packing::ReadText(text)); });
    } else if (key == "data") {
      // Clears what an earlier "data" entry may have set, so a later nil leaves no bytes.
      puzzle.PuzzleData.reset();
      if (!value.is_nil()) puzzle.PuzzleData = Packing::ReadBinary(value);
    } else if (key == "attr") {
      puzzle.Attr = ReadTextMap(value, ReadAnyValue);
    }
  }
  return puzzle;
}

std::vector<std::shared_ptr<AdminPuzzle>> ReadPuzzles(const json& list) {
  std::vector<std::shared_ptr<AdminPuzzle>> puzzles;
  // Throws when the list is not a JSON array, an empty one giving no records.
  for (const json& record : list.get_ref<const json::array_t&>()) {
    AdminPuzzle& puzzle = *puzzles.emplace_back(std::make_shared<AdminPuzzle>());
    ReadMember(record, "Id", puzzle.Id);
    ReadMember(record, "Name", puzzle.Name);
    ReadMember(record, "Attr", puzzle.Attr);
    ReadMember(record, "FolderId", puzzle.FolderId);
    if (const json* data = FindMember(record, "PuzzleData")) {
      // JSON has no binary type, so the level's bytes come as Base64 text here, unlike in the
      // MessagePack form.
      puzzle.PuzzleData = platform::FromBase64(data->get<std::string>());
    }
  }
  return puzzles;
}

std::vector<std::shared_ptr<AdminFolder>> ReadFolders(const json& list) {
  std::vector<std::shared_ptr<AdminFolder>> folders;
  for (const json& record : list.get_ref<const json::array_t&>()) {
    AdminFolder& folder = *folders.emplace_back(std::make_shared<AdminFolder>());
    ReadMember(record, "Id", folder.Id);
    ReadMember(record, "Name", folder.Name);
    // Nested levels go through the same reader; without the member the folder stays empty.
    if (const json* puzzles = FindMember(record, "AdminPuzzles")) folder.AdminPuzzles = ReadPuzzles(*puzzles);
  }
  return folders;
}

}  // namespace Brisko::Scripts::Admin
