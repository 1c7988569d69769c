/*
 * Converts level records to and from MessagePack with a formatter chosen for each type at compile
 * time. Write and Read look up GeneratedResolver for the type at hand, so a Puzzle becomes a map
 * whose shelf list recurses into arrays of members, down to the integer and vector calls of
 * Packing. Reading walks the parsed value the same way and fills a default record. The keys and
 * the member orders listed here are the file format, so changing one changes which files can be
 * read.
 */
#include "board/format/LevelFile.h"

#include <utility>

#include "board/format/Packing.h"

using Packing::Value;
using Packing::Writer;
using PuzzleNS::IVec2;
using PuzzleNS::Puzzle;
using PuzzleNS::ShelfLayer;

namespace {

/// The table of formatters: `GeneratedResolver<T>` writes and reads a `T`.
template <typename T>
struct GeneratedResolver;

// Deduces the type so that the formatters can recurse without naming it. A type without a
// GeneratedResolver does not compile, because the general template is only declared.
template <typename T>
void Write(Writer& writer, const T& value) {
  GeneratedResolver<T>::Serialize(writer, value);
}

template <typename T>
void Read(const Value& value, T& into) {
  into = GeneratedResolver<T>::Deserialize(value);
}

template <>
struct GeneratedResolver<int> {
  static void Serialize(Writer& writer, int value) { writer.Int(value); }
  static int Deserialize(const Value& value) { return Packing::ReadInt(value); }
};

template <>
struct GeneratedResolver<glm::vec3> {
  static void Serialize(Writer& writer, glm::vec3 value) { writer.Vector(value); }
  static glm::vec3 Deserialize(const Value& value) { return Packing::ReadVector(value); }
};

template <typename T>
struct GeneratedResolver<std::vector<T>> {
  static void Serialize(Writer& writer, const std::vector<T>& list) {
    writer.ArrayHeader(list.size());
    for (const T& entry : list) Write(writer, entry);
  }
  static std::vector<T> Deserialize(const Value& value) {
    std::vector<T> list;
    if (value.is_nil()) return list;
    // Each entry is added with its defaults first and then filled in place, so a short entry keeps
    // the defaults for the rest.
    for (const Value& entry : Packing::ReadArray(value)) Read(entry, list.emplace_back());
    return list;
  }
};

/// A record as an array of these members.
template <typename Record, auto... MEMBERS>
struct ArrayFormatter {
  static void Serialize(Writer& writer, const Record& record) {
    writer.ArrayHeader(sizeof...(MEMBERS));
    (Write(writer, record.*MEMBERS), ...);
  }
  static Record Deserialize(const Value& value) {
    const std::span<const Value> elements = Packing::ReadArray(value);
    Record record;
    auto next = elements.begin();
    const auto readNext = [&](auto& member) {
      // Elements meet members strictly by position. A shelf of three elements sets Width, Pos and
      // Rotate and leaves the other four members alone, so a new member belongs at the end of the
      // list.
      if (next != elements.end()) Read(*next++, member);
    };
    (readNext(record.*MEMBERS), ...);
    return record;
  }
};

/// A record as a map. `Keys::Visit` calls back with each key and its member.
template <typename Record, typename Keys>
struct MapFormatter {
  static void Serialize(Writer& writer, const Record& record) {
    // The map header holds the number of entries and comes first, so the keys are visited twice.
    // Counting through the same Visit keeps the header right when a key is added.
    std::size_t count = 0;
    Keys::Visit(record, [&](std::string_view, const auto&) { ++count; });
    writer.MapHeader(count);
    Keys::Visit(record, [&](std::string_view key, const auto& member) {
      writer.Text(key);
      Write(writer, member);
    });
  }
  static Record Deserialize(const Value& value) {
    Record record;
    for (const msgpack::object_kv& entry : Packing::ReadMap(value)) {
      // A key that is not a text throws, even where the entry would have been skipped as unknown.
      // If a key occurs twice, the later value replaces the earlier one.
      const std::string_view found = Packing::ReadText(entry.key);
      Keys::Visit(record, [&](std::string_view key, auto& member) {
        if (key == found) Read(entry.val, member);
      });
    }
    return record;
  }
};

// One list serves both directions: `puzzle` binds to a const record for writing and to a mutable
// one for reading. Entries are written in this order, but reading accepts them in any order.
struct PuzzleKeys {
  static void Visit(auto& puzzle, auto visit) {
    visit("i", puzzle.Index);
    visit("ti", puzzle.Time);
    visit("rc", puzzle.RandomCount);
    visit("rr", puzzle.RandomRange);
    visit("tp", puzzle.RorivTypes);
    visit("c", puzzle.RorivCount);
    visit("sf", puzzle.FrontSpace);
    visit("sb", puzzle.BackSpace);
    visit("lo", puzzle.LockShelfCount);
    visit("ld", puzzle.LockShelfDepth);
    visit("di", puzzle.IsDifficult);
    visit("s", puzzle.Shelfs);
  }
};

struct PuzzlePkgKeys {
  // The same key stands for another member in PuzzleKeys; keys need to be unique only within one
  // record.
  static void Visit(auto& package, auto visit) { visit("c", package.classicIds); }
};

using IVec2Formatter = ArrayFormatter<IVec2, &IVec2::X, &IVec2::Y>;
using ShelfLayerFormatter =
    ArrayFormatter<ShelfLayer, &ShelfLayer::Width, &ShelfLayer::Pos, &ShelfLayer::Rotate, &ShelfLayer::Type,
                   &ShelfLayer::IsSingle, &ShelfLayer::SingleDepth, &ShelfLayer::IsMove>;
using PuzzleFormatter = MapFormatter<Puzzle, PuzzleKeys>;
using PuzzlePkgFormatter = MapFormatter<PuzzlePkg, PuzzlePkgKeys>;

template <>
struct GeneratedResolver<IVec2> : IVec2Formatter {};
template <>
struct GeneratedResolver<ShelfLayer> : ShelfLayerFormatter {};
template <>
struct GeneratedResolver<Puzzle> : PuzzleFormatter {};
template <>
struct GeneratedResolver<PuzzlePkg> : PuzzlePkgFormatter {};

}  // namespace

namespace LevelFile {

template <typename Record>
std::string Serialize(const Record& record) {
  Writer writer;
  Write(writer, record);
  return writer.Bytes();
}

template <typename Record>
Record Deserialize(std::string_view bytes) {
  // The parsed handle is a temporary that lives until this statement ends. The Value points into
  // its memory, so a record must copy what it keeps, as the integers, vectors and lists here do.
  return GeneratedResolver<Record>::Deserialize(Packing::Parse(bytes).get());
}

// The template bodies are in this source file, so other files can link only to the types listed
// here. A new record needs a GeneratedResolver and a line in both groups.
template std::string Serialize(const IVec2&);
template std::string Serialize(const ShelfLayer&);
template std::string Serialize(const Puzzle&);
template std::string Serialize(const PuzzlePkg&);
template IVec2 Deserialize(std::string_view);
template ShelfLayer Deserialize(std::string_view);
template Puzzle Deserialize(std::string_view);
template PuzzlePkg Deserialize(std::string_view);

}  // namespace LevelFile
