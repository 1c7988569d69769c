/*
 * Reads JSON values into typed ones and checks that a map holds no unknown fields. A `Field` only
 * points at its JSON value, so the document must outlive it and stay unchanged. `Fields` wraps a
 * map: a `Bind` asks for names, `Take` finds and records them, and `ExpectAllTaken` afterwards
 * reports a name that was not asked for. Errors are thrown through `Field::Fail`, which puts the
 * offending value in front of the reason.
 */
#include "engine/scene/Fields.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Items missing from a list leave their axes as they were, while a single number sets all axes.
// For a `Vec3` of (0, 0, 5), the list [3, 4] gives (3, 4, 5) but the number 2 gives (2, 2, 2).
template <int N>
void ReadVector(const Field& field, glm::vec<N, float>& value, size_t fewest) {
  if (!field.IsList()) {
    value = glm::vec<N, float>(field.As<float>());
    return;
  }
  const std::vector<Field> items = field.Items();
  if (items.size() < fewest || items.size() > N) field.Fail(fmt::format("should have {} numbers", N));
  for (size_t i = 0; i < items.size(); ++i) items[i].Read(value[static_cast<int>(i)]);
}

}  // namespace

bool Field::IsNull() const { return _value->is_null(); }

bool Field::IsText() const { return _value->is_string(); }

bool Field::IsList() const { return _value->is_array(); }

std::vector<Field> Field::Items() const {
  if (!IsList()) Fail("should be a list");
  std::vector<Field> items;
  items.reserve(_value->size());
  for (const nlohmann::json& item : *_value) items.emplace_back(item, _object);
  return items;
}

std::vector<std::pair<std::string, Field>> Field::Entries() const {
  if (!_value->is_object()) Fail("should be a map");
  std::vector<std::pair<std::string, Field>> entries;
  for (auto entry = _value->begin(); entry != _value->end(); ++entry) {
    entries.emplace_back(entry.key(), Field(*entry, _object));
  }
  return entries;
}

void Field::Read(bool& value) const {
  if (!_value->is_boolean()) Fail("should be true or false");
  value = _value->get<bool>();
}

void Field::Read(int& value) const { value = static_cast<int>(As<int64_t>()); }

void Field::Read(int64_t& value) const {
  // A number written as 2.0 fails here, because JSON holds it as a float.
  if (!_value->is_number_integer()) Fail("should be a whole number");
  value = _value->get<int64_t>();
}

void Field::Read(float& value) const { value = static_cast<float>(As<double>()); }

void Field::Read(double& value) const {
  if (!_value->is_number()) Fail("should be a number");
  value = _value->get<double>();
}

void Field::Read(std::string& value) const {
  if (_value->is_structured()) Fail("should be a text");
  // Numbers and booleans become their JSON spelling, so 42 reads as "42". A text is fetched
  // directly because `dump` would put quotes around it.
  value = IsText() ? _value->get<std::string>() : IsNull() ? "" : _value->dump();
}

void Field::Read(Vec2& value) const { ReadVector(*this, value, 2); }

void Field::Read(Vec3& value) const { ReadVector(*this, value, 2); }

void Field::Read(Vec4& value) const { ReadVector(*this, value, 4); }

void Field::Read(Color& value) const {
  if (IsList()) {
    // Alpha starts at 1, so a list of three numbers gives an opaque colour.
    Vec4 channels(1);
    ReadVector(*this, channels, 3);
    value = {channels.r, channels.g, channels.b, channels.a};
    return;
  }
  const std::optional<Color> color = Color::Parse(As<std::string>());
  if (!color) Fail("should be a colour such as \"#ffcc00\", in quotes");
  value = *color;
}

void Field::Read(ObjectRef& value) const {
  value = IsNull() ? nullptr : _object->Find(As<std::string>());
  if (!IsNull() && !value) Fail("leads to no object");
}

void Field::Fail(const std::string& why) const { throw std::runtime_error(_value->dump() + " " + why); }

Fields::Fields(Field map) : _map(map) {
  if (!map.IsNull() && !map._value->is_object()) map.Fail("should be a map");
}

std::optional<Field> Fields::Take(std::string_view name) {
  const auto found = _map._value->find(name);
  if (found == _map._value->end()) return std::nullopt;
  // Each value is recorded once, however often it is asked for, because `ExpectAllTaken` compares
  // the count with the map's size.
  if (std::ranges::find(_taken, &*found) == _taken.end()) _taken.push_back(&*found);
  return Field(*found, _map._object);
}

void Fields::ExpectAllTaken() const {
  // Also the way out for a null map, whose size is 0; `Entries` would throw on it.
  if (_taken.size() == _map._value->size()) return;
  for (const auto& [name, field] : _map.Entries()) {
    if (std::ranges::find(_taken, field._value) == _taken.end()) throw std::runtime_error("unknown field " + name);
  }
}

void Call::Bind(Fields& fields) {
  fields("Target", Target);
  fields("Method", Method);
  fields("Argument", Argument);
}

void Call::operator()() const {
  // A call without a target does nothing, and one that no component of the target takes is only
  // logged.
  if (Target && !Target->SendMessage(Method, Argument)) Log::Error("Nothing on {} takes {}", Target->Path(), Method);
}

}  // namespace engine
