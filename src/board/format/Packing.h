#pragma once

#include <span>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <msgpack.hpp>

/// The MessagePack values that the formatters are made of. Every reader throws `LevelError` on a wrong type.
namespace Packing {

using Value = msgpack::object;

class Writer {
 public:
  void Nil() { _packer.pack_nil(); }
  void Int(int value) { _packer.pack_int32(value); }
  void Vector(glm::vec3 value);
  void Text(std::string_view text);
  void Binary(std::string_view bytes);
  void ArrayHeader(std::size_t count) { _packer.pack_array(count); }
  void MapHeader(std::size_t count) { _packer.pack_map(count); }
  /// Bytes that are MessagePack already.
  void Raw(std::string_view bytes) { _buffer.write(bytes.data(), bytes.size()); }

  std::string Bytes() const { return {_buffer.data(), _buffer.size()}; }

 private:
  msgpack::sbuffer _buffer;
  msgpack::packer<msgpack::sbuffer> _packer{_buffer};
};

/// The first value of `bytes`. Throws `LevelError` when they are cut off, malformed, too long or nested too deep.
msgpack::object_handle Parse(std::string_view bytes);

int ReadInt(const Value& value);
glm::vec3 ReadVector(const Value& value);
std::string_view ReadText(const Value& value);
std::string_view ReadBinary(const Value& value);
std::span<const Value> ReadArray(const Value& value);
std::span<const msgpack::object_kv> ReadMap(const Value& value);

}  // namespace Packing
