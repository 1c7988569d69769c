/*
 * Turns JSON templates into trees of scene objects. Each text is parsed once into a tree of nodes,
 * cached by key, and every object built from it keeps a pointer to its node. Building takes
 * separate passes: objects and components are made first, then the components' fields are bound,
 * and last the creation hooks run. Faults met while properties are applied or fields bound are
 * reported with their source, and building goes on.
 */
#include "engine/scene/Templates.h"

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Layers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

/// One object of a template.
struct TemplateNode {
  struct Part {
    Component* (*Make)();
    std::string Type;
    // Where faults in this part are reported. It falls back to the node's own source when the part
    // names none.
    std::string Source;
    nlohmann::json Values;
  };

  std::string Name;
  std::string Source;
  nlohmann::json Properties;
  std::vector<Part> Components;
  std::vector<TemplateNode> Children;
};

namespace {

constexpr std::string_view FOLDER = "templates/";
constexpr std::string_view KEY_SUFFIX = ".prefab";

// A local static, so it exists as soon as the first registration asks for it, even during the
// start-up of another source file.
auto& ComponentTypes() {
  static std::map<std::string, Component* (*)(), std::less<>> types;
  return types;
}

// Objects point into these nodes through `_builtFrom`, so an entry must stay in place once added.
// A map keeps its elements where they are as others are inserted.
std::map<std::string, TemplateNode, std::less<>> loaded;

// Consumes `json`: properties and fields are moved out of it. A missing "components" or "children"
// reads as null and loops zero times. An unknown component is reported and dropped here, so later
// passes meet only parts that can be made.
TemplateNode Parse(nlohmann::json& json) {
  TemplateNode node{json.value("name", ""), json.value("source", ""), std::move(json["object"])};
  for (nlohmann::json& part : json["components"]) {
    const std::string type = part.at("type"), source = part.value("source", node.Source);
    if (const auto known = ComponentTypes().find(type); known != ComponentTypes().end()) {
      node.Components.push_back({known->second, type, source, std::move(part["fields"])});
    } else {
      Problems::Report(fmt::format("{}: unknown component {}", source, type));
    }
  }
  for (nlohmann::json& child : json["children"]) node.Children.push_back(Parse(child));
  return node;
}

// Loads on first use: "hud.prefab" and "hud" both read "templates/hud.json" and share one entry.
// When there is no text nothing is cached, so the next lookup tries to read again.
const TemplateNode* Lookup(std::string_view key) {
  if (key.ends_with(KEY_SUFFIX)) key.remove_suffix(KEY_SUFFIX.size());
  if (!loaded.contains(key)) {
    const auto text = Assets::ReadBuilt(fmt::format("{}{}.json", FOLDER, key));
    if (text) Guarded(key, [&] { Templates::Define(std::string(key), *text); });
  }
  const auto found = loaded.find(key);
  return found == loaded.end() ? nullptr : &found->second;
}

Vec2 ReadPoint(const Field& field) {
  static const std::map<std::string, Vec2> NAMED = {
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
  };
  if (!field.IsText()) return field.As<Vec2>();
  const auto found = NAMED.find(field.As<std::string>());
  if (found == NAMED.end()) field.Fail("is no place in a rectangle");
  return found->second;
}

void ApplyAnchor(const Field& anchor, SceneObject& object) {
  // [0, 0, 1, 0.5] spans the full width and the lower half of the parent. Anything else is a
  // single point for both anchors.
  if (anchor.IsList() && anchor.Items().size() == 4) {
    const auto span = anchor.As<Vec4>();
    object.AnchorMin = {span[0], span[1]};
    object.AnchorMax = {span[2], span[3]};
  } else {
    object.AnchorMin = object.AnchorMax = ReadPoint(anchor);
  }
}

void ApplyStretch(const Field& stretch, SceneObject& object) {
  const std::string word = stretch.IsList() ? "insets" : stretch.As<std::string>();
  if (word.empty() || word == "false") return;
  // Only the anchors of this axis change, so a size of -20 along it ends up 20 less than the
  // parent's.
  if (word == "x" || word == "y") {
    const int axis = word == "x" ? 0 : 1;
    object.AnchorMin[axis] = 0;
    object.AnchorMax[axis] = 1;
    return;
  }
  const Vec4 insets = word == "true" ? Vec4(0) : stretch.As<Vec4>();
  const Vec2 shift = object.AnchoredPosition;
  object.AnchorMin = Vec2(0);
  object.AnchorMax = Vec2(1);
  // Insets are [left, top, right, bottom], while offsets are measured rightwards and upwards,
  // hence the reordering and the minus. With insets [10, 20, 30, 40] and pos [5, 0] the offsets
  // are (15, 40) and (-25, -20), which leaves 160 by 40 in a parent of 200 by 100.
  object.SetOffsets(Vec2(insets[0], insets[3]) + shift, shift - Vec2(insets[2], insets[1]));
}

/// Answers whether the object starts active.
bool ApplyProperties(const nlohmann::json& properties, SceneObject& object) {
  Fields fields(Field(properties, &object));
  bool active = true;
  Vec3 position(0);
  fields("active", active);
  fields("name", object.Name);
  if (const auto layer = fields.Take("layer")) {
    object.Layer = layer->IsText() ? Layers::Named(layer->As<std::string>()) : layer->As<int>();
  }
  fields("pos", position);
  fields("size", object.SizeDelta);
  fields("scale", object.Scale);
  object.AnchoredPosition = position;
  object.Z = position.z;
  if (const auto rotation = fields.Take("rotation")) {
    object.Rotation = rotation->IsList() ? rotation->As<Vec3>() : Vec3(0, 0, rotation->As<float>());
  }
  // Pivot, position and size come before stretch, because offsets are worked out from all three.
  if (const auto pivot = fields.Take("pivot")) object.Pivot = ReadPoint(*pivot);
  if (const auto anchor = fields.Take("anchor")) ApplyAnchor(*anchor, object);
  if (const auto stretch = fields.Take("stretch")) ApplyStretch(*stretch, object);
  fields.ExpectAllTaken();
  return active;
}

/// A fault in a template is reported with its place, and the rest of the template is still built.
template <class F>
void AtSource(const std::string& source, const std::string& what, F work) {
  try {
    work();
  } catch (const std::exception& error) {
    Problems::Report(fmt::format("{}: {}: {}", source, what, error.what()));
  }
}

// Gathers handles without running anything, so that the hooks called later may change the tree.
void CollectChildrenFirst(const SceneObject& object, std::vector<Handle<Component>>& components) {
  for (const auto& child : object.ChildNodes()) CollectChildrenFirst(*child, components);
  for (const auto& component : object.Components()) components.emplace_back(component.get());
}

}  // namespace

bool detail::RegisterComponent(const std::type_info& type, Component* (*make)()) {
  // The first registration of a name stays; a second one is reported and ignored.
  const bool isNew = ComponentTypes().emplace(ClassName(type), make).second;
  if (!isNew) Problems::Report("Two components are named " + ClassName(type));
  return isNew;
}

ObjectRef Templates::Instantiate(std::string_view key, ObjectRef parent) {
  const ObjectRef object = Build(key, parent);
  Wake(object);
  return object;
}

// Starts from the node, not from the live object, so changes made to `original` since it was built
// are not carried over. The node may lie deep inside a template, and then only that branch is
// built.
ObjectRef Templates::Copy(ObjectRef original, ObjectRef parent) {
  if (!original->_builtFrom) throw std::logic_error(original->Path() + " was not made from a template");
  const ObjectRef object = Build(*original->_builtFrom, parent);
  Wake(object);
  return object;
}

bool Templates::Exists(std::string_view key) { return Lookup(key) != nullptr; }

std::vector<std::string> Templates::Keys() {
  const std::filesystem::path folder = Assets::Root() + "/" + std::string(FOLDER);
  std::vector<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // The key is the path below the folder without its extension: "menu/main.json" gives
    // "menu/main".
    if (entry.path().extension() == ".json")
      keys.push_back(entry.path().lexically_relative(folder).replace_extension());
  }
  // Directory iteration has no specified order.
  std::ranges::sort(keys);
  return keys;
}

void Templates::Check(std::string_view key) {
  // Without `Wake` no creation hook runs.
  if (const ObjectRef object = Build(key, nullptr)) Scene::Demolish(*object);
}

void Templates::Define(std::string key, std::string_view json) {
  auto parsed = nlohmann::json::parse(json);
  // An existing key keeps its node, since objects may already point to it.
  loaded.try_emplace(std::move(key), Parse(parsed));
}

ObjectRef Templates::Build(std::string_view key, ObjectRef parent) {
  if (const TemplateNode* node = Lookup(key)) return Build(*node, parent);
  Log::Error("No template \"{}\"", key);
  return nullptr;
}

// The whole tree stands before any field is bound, so a component can refer to objects that come
// later in the template.
ObjectRef Templates::Build(const TemplateNode& node, ObjectRef parent) {
  SceneObject& object = BuildTree(node, parent);
  BindTree(object);
  return &object;
}

SceneObject& Templates::BuildTree(const TemplateNode& node, ObjectRef parent) {
  SceneObject& object = *SceneObject::Create(node.Name, parent);
  object._builtFrom = &node;
  // If a property fails, those read before it stay applied and `SetActive` is not reached, so the
  // object remains active as created.
  AtSource(node.Source, node.Name, [&] { object.SetActive(ApplyProperties(node.Properties, object)); });
  for (const TemplateNode::Part& part : node.Components) object.Attach(std::unique_ptr<Component>(part.Make()));
  for (const TemplateNode& child : node.Children) BuildTree(child, &object);
  return object;
}

void Templates::BindTree(SceneObject& object) {
  // Taken first: what a component adds while it binds is no part of this template.
  const std::vector<ObjectRef> children = object.Children();
  // Pairs parts and components by index, so components must be attached in the order of the parts.
  // The template's count ends the loop, which leaves out those that a component adds while it
  // binds.
  for (size_t i = 0; i < object._builtFrom->Components.size(); ++i) {
    const TemplateNode::Part& part = object._builtFrom->Components[i];
    Component& component = *object._components[i];
    AtSource(part.Source, part.Type, [&] {
      Fields fields(Field(part.Values, &object));
      fields("Enabled", component._enabled);
      component.Bind(fields);
      fields.ExpectAllTaken();
    });
  }
  for (const ObjectRef& child : children) BindTree(*child);
}

void Templates::Wake(ObjectRef object) {
  if (!object) return;
  // Both lists are complete before the first hook runs, so components added by a hook are not
  // visited here. For a parent P with a child C, `Create` runs on C and then P, and
  // `RefreshRunning` on P and then C. Inactive objects are included in both.
  const auto parentsFirst = object->GetAllInChildren<Component>(true);
  std::vector<Handle<Component>> childrenFirst;
  CollectChildrenFirst(*object, childrenFirst);
  for (const Handle<Component>& component : childrenFirst) component->Create();
  for (const Handle<Component>& component : parentsFirst) component->RefreshRunning();
}

}  // namespace engine
