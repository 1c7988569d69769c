#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

/// One value in a template, and the ways to read it. A value of the wrong kind throws.
///
/// Besides numbers, texts, lists, maps and optionals it reads: a vector from a list, or from one number for all axes; a
/// colour from "#rrggbb[aa]"; an enum from its name; a handle from a path relative to the component's object; an asset
/// from its key; and a record that has a public `void Bind(Fields&)` from a map.
class Field {
 public:
  Field(const nlohmann::json& value, ObjectRef object) : _value(&value), _object(object) {}

  /// The object that paths start from.
  ObjectRef Object() const { return _object; }
  bool IsNull() const;
  bool IsText() const;
  bool IsList() const;
  std::vector<Field> Items() const;
  std::vector<std::pair<std::string, Field>> Entries() const;

  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(int64_t& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;
  void Read(Vec2& value) const;
  /// Two numbers leave z as it is.
  void Read(Vec3& value) const;
  void Read(Vec4& value) const;
  void Read(Color& value) const;
  void Read(ObjectRef& value) const;

  template <class T>
  void Read(Handle<T>& value) const {
    const auto object = As<ObjectRef>();
    value = object ? object->Get<T>() : nullptr;
    if (object && !value) Fail("leads to no " + ClassName(typeid(T)));
  }
  template <class T>
  void Read(std::shared_ptr<const T>& asset) const {
    asset = IsNull() ? nullptr : T::Load(As<std::string>());
    if (!IsNull() && !asset) Fail("is no " + ClassName(typeid(T)));
  }
  template <class T>
  void Read(std::optional<T>& value) const {
    value = IsNull() ? std::nullopt : std::optional(As<T>());
  }
  template <class T>
  void Read(std::vector<T>& values) const {
    values.clear();
    for (const Field& item : Items()) values.push_back(item.As<T>());
  }
  template <class T, size_t N>
  void Read(std::array<T, N>& values) const {
    const std::vector<Field> items = Items();
    if (items.size() != N) Fail("should have " + std::to_string(N) + " items");
    for (size_t i = 0; i < N; ++i) items[i].Read(values[i]);
  }
  template <class T, class Less>
  void Read(std::map<std::string, T, Less>& values) const {
    for (const auto& [key, item] : Entries()) item.Read(values[key]);
  }
  template <class T>
  void Read(T& value) const;

  [[noreturn]] void Fail(const std::string& why) const;

 private:
  friend class Fields;

  const nlohmann::json* _value;
  ObjectRef _object;
};

/// The fields that a template gives one component or record. `Bind` names each that it has; any other is an error.
class Fields {
 public:
  explicit Fields(Field map);

  /// Sets `value` when the template has this field, and leaves its default otherwise.
  template <class T>
  void operator()(std::string_view name, T& value) {
    if (const std::optional<Field> field = Take(name)) field->Read(value);
  }
  /// For a field with a form of its own.
  std::optional<Field> Take(std::string_view name);
  /// Throws when the template has a field that nobody asked for.
  void ExpectAllTaken() const;

 private:
  Field _map;
  std::vector<const nlohmann::json*> _taken;
};

template <class T>
void Field::Read(T& value) const {
  if constexpr (std::is_enum_v<T>) {
    const std::optional<T> named = IsText() ? EnumFromName<T>(As<std::string>()) : static_cast<T>(As<int>());
    if (!named) Fail("is no " + ClassName(typeid(T)));
    value = *named;
  } else {
    Fields fields(*this);
    value.Bind(fields);
    fields.ExpectAllTaken();
  }
}

/// A call that a template wires up: `{Target: ../Icon, Method: Fly, Argument: 0}`. See `Component::OnMessage`.
struct Call {
  ObjectRef Target;
  std::string Method;
  std::string Argument;

  void Bind(Fields& fields);
  void operator()() const;
};

}  // namespace engine
