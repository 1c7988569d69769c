#include "drive/ScreenEntry.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "drive/GameState.h"
#include "drive/Target.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace drive {
namespace {

using engine::ObjectRef;

constexpr double ENTRANCE_SECONDS = 1;

std::map<std::string, const ScreenEntry*>& Entries() {
  static std::map<std::string, const ScreenEntry*> entries;
  return entries;
}

/// The objects that the last `open` put on the screen.
std::vector<ObjectRef> opened;

/// The objects that exist at one moment.
class Census {
 public:
  Census() {
    for (const auto& root : engine::Scene::Roots()) Count(*root);
  }

  /// The tops of the trees that have come since, where they are screens or lie directly on a canvas.
  std::vector<ObjectRef> Newcomers(std::string_view screenName) const {
    std::vector<ObjectRef> found = ActiveObjects();
    std::erase_if(found, [&](const ObjectRef& object) {
      const ObjectRef parent = object->Parent();
      if (Knows(object) || object == engine::Scene::Current()) return true;
      // Of a new scene, only the panels count.
      if (parent && !Knows(parent)) return !IsPanel(*object);
      const bool onCanvas = HasComponent(parent ? *parent : *object, "Canvas");
      return !onCanvas && !IsPanel(*object) && !HasComponent(*object, screenName);
    });
    return found;
  }

 private:
  void Count(engine::SceneObject& object) {
    _objects[&object] = &object;
    for (const auto& child : object.ChildNodes()) Count(*child);
  }

  /// The handle tells a survivor from a new object at a reused address.
  bool Knows(const ObjectRef& object) const {
    const auto found = _objects.find(object.Get());
    return found != _objects.end() && found->second;
  }

  std::map<const engine::SceneObject*, ObjectRef> _objects;
};

void CloseOpened(Driver& driver) {
  for (const ObjectRef& object : std::exchange(opened, {})) {
    if (object) object->Destroy();
  }
  driver.Frame();
}

}  // namespace

ScreenEntry::ScreenEntry(std::string name, std::function<void(Driver&)> show, Needs needs)
    : _show(std::move(show)), _needs(needs) {
  Entries()[std::move(name)] = this;
}

std::vector<std::string> ScreenEntry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Entries()) names.push_back(name);
  return names;
}

void ScreenEntry::Open(Driver& driver, const std::string& name) {
  const auto found = Entries().find(name);
  const ScreenEntry* entry = found == Entries().end() ? nullptr : found->second;
  if (!entry && !engine::Templates::Exists(name)) throw std::runtime_error(fmt::format("No screen \"{}\"", name));

  if (entry && entry->_needs == Needs::Game && !driver.IsStarted()) driver.Start();
  CloseOpened(driver);
  if (driver.IsStarted()) driver.RunUntil(IsSceneUp);

  const Census before;
  if (entry) {
    entry->_show(driver);
  } else {
    ShowTemplate(name);
  }
  driver.Wait(ENTRANCE_SECONDS);
  opened = before.Newcomers(name);
}

ObjectRef ShowTemplate(std::string_view key) {
  const ObjectRef object = engine::Templates::Instantiate(key, PanelCanvas());
  if (!object) throw std::runtime_error(fmt::format("No template \"{}\"", key));
  return object;
}

}  // namespace drive
