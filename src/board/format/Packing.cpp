/*
 * Wraps the msgpack library so that level data is written in fixed forms and read with checks.
 * Parse unpacks the bytes under limits, and the readers test the type of a Value before they touch
 * its union, turning a mismatch into a LevelError. Texts, bytes, arrays and maps come back as
 * views, so the handle from Parse must outlive them.
 */
#include "board/format/Packing.h"

#include <bit>
#include <limits>

#include "board/format/LevelError.h"

namespace Packing {
namespace {

constexpr std::size_t MAX_BYTES = std::size_t{4} << 20;
/// Room is reserved for an array or map as soon as its header is read, so the header alone must not ask for much.
constexpr std::size_t MAX_ELEMENTS = std::size_t{1} << 16;
constexpr std::size_t MAX_DEPTH = 32;
constexpr char FLOAT32_TAG = '\xca';

void Expect(bool condition, const char* what) {
  if (!condition) throw LevelError(std::string("Malformed level data: expected ") + what);
}

float ReadFloat(const Value& value) {
  // The library keeps both float widths in the same 64-bit field. Integers are accepted too,
  // because a whole number such as 3.0 may have been packed as 3.
  if (value.type == msgpack::type::FLOAT32 || value.type == msgpack::type::FLOAT64) {
    return static_cast<float>(value.via.f64);
  }
  return static_cast<float>(ReadInt(value));
}

}  // namespace

void Writer::Vector(glm::vec3 value) {
  ArrayHeader(3);
  // By hand, because the library writes a float that is a whole number as an integer.
  for (const float part : {value.x, value.y, value.z}) {
    const auto bits = std::bit_cast<std::uint32_t>(part);
    std::string bytes(1, FLOAT32_TAG);
    // MessagePack puts the highest byte first: 1.0F has the bits 3f800000 and is written as ca 3f
    // 80 00 00.
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(bits >> shift);
    Raw(bytes);
  }
}

void Writer::Text(std::string_view text) { _packer.pack_str(text.size()).pack_str_body(text.data(), text.size()); }

void Writer::Binary(std::string_view bytes) {
  _packer.pack_bin(bytes.size()).pack_bin_body(bytes.data(), bytes.size());
}

msgpack::object_handle Parse(std::string_view bytes) {
  if (bytes.size() > MAX_BYTES) throw LevelError("The level data is too large");
  // The limits are for arrays, maps, texts, binaries, extensions and depth, in that order. No text
  // or binary can be longer than the input itself, so the input's size serves for those.
  const msgpack::unpack_limit limit(MAX_ELEMENTS, MAX_ELEMENTS, bytes.size(), bytes.size(), bytes.size(), MAX_DEPTH);
  try {
    return msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, limit);
  } catch (const msgpack::unpack_error& error) {
    throw LevelError(std::string("Malformed level data: ") + error.what());
  }
}

int ReadInt(const Value& value) {
  // The library stores values from 0 up as unsigned and those below 0 as signed, so each sign has
  // its own range test. 2147483648 fails this one, then fails the type test below and throws.
  if (value.type == msgpack::type::POSITIVE_INTEGER && value.via.u64 <= std::numeric_limits<int>::max()) {
    return static_cast<int>(value.via.u64);
  }
  Expect(value.type == msgpack::type::NEGATIVE_INTEGER && value.via.i64 >= std::numeric_limits<int>::min(),
         "a 32-bit integer");
  return static_cast<int>(value.via.i64);
}

glm::vec3 ReadVector(const Value& value) {
  const std::span<const Value> parts = ReadArray(value);
  glm::vec3 vector{0.0F};
  // Missing parts stay 0 and surplus ones are ignored: [1, 2] gives (1, 2, 0).
  for (int i = 0; i < glm::vec3::length() && i < std::ssize(parts); ++i) vector[i] = ReadFloat(parts[i]);
  return vector;
}

std::string_view ReadText(const Value& value) {
  Expect(value.type == msgpack::type::STR, "a text");
  return {value.via.str.ptr, value.via.str.size};
}

std::string_view ReadBinary(const Value& value) {
  Expect(value.type == msgpack::type::BIN, "bytes");
  return {value.via.bin.ptr, value.via.bin.size};
}

std::span<const Value> ReadArray(const Value& value) {
  Expect(value.type == msgpack::type::ARRAY, "an array");
  return {value.via.array.ptr, value.via.array.size};
}

std::span<const msgpack::object_kv> ReadMap(const Value& value) {
  Expect(value.type == msgpack::type::MAP, "a map");
  return {value.via.map.ptr, value.via.map.size};
}

}  // namespace Packing
