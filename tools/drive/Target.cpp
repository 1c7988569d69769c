/*
 * Finds scene objects by a TARGET and writes the path of a given object. ParseTarget cuts the text
 * into steps, the last one first. FindTarget then tests the active objects with Matches, which
 * climbs from an object through its ancestors, one for each step. Class steps go through
 * HasComponent to IsOfClass, which compares the names of a component's class and its bases.
 */
#include "drive/Target.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include <cxxabi.h>
#include <fmt/format.h>

#include "drive/Appearance.h"
#include "engine/scene/Scene.h"

namespace drive {
namespace {

using engine::SceneObject;

/// One step of a TARGET.
struct Step {
  std::string_view Name;
  bool IsClass = false;
  std::optional<int> Index;
};

Step ParseStep(std::string_view text) {
  Step step{.IsClass = text.starts_with('@')};
  if (step.IsClass) text.remove_prefix(1);
  if (const size_t open = text.rfind('['); open != std::string_view::npos && text.ends_with(']')) {
    int index = 0;
    // Only a number that fills the brackets is an index: "Item[2]" becomes Item with index 2,
    // while "Item[2x]" stays a name as a whole.
    if (std::from_chars(&text[open + 1], &text.back(), index).ptr == &text.back()) {
      step.Index = index;
      text = text.substr(0, open);
    }
  }
  // "@ui::Button" becomes Button, as classes are compared without their namespace. In an object's
  // name the "::" stays.
  if (const size_t scope = text.rfind("::"); step.IsClass && scope != std::string_view::npos)
    text.remove_prefix(scope + 2);
  step.Name = text;
  return step;
}

/// From the last step to the first.
std::vector<Step> ParseTarget(std::string_view target) {
  // The steps are views into the target's text, which must outlive them. "Hud/Time/Text" gives
  // Text, Time, Hud; a slash at the front adds no step.
  std::vector<Step> steps;
  while (!target.empty()) {
    const size_t slash = target.rfind('/');
    steps.push_back(ParseStep(target.substr(slash + 1)));
    target = target.substr(0, slash == std::string_view::npos ? 0 : slash);
  }
  return steps;
}

bool IsNamedBy(const SceneObject& object, const Step& step) {
  return step.IsClass ? HasComponent(object, step.Name) : object.Name == step.Name;
}

/// The active siblings, the object among them, that the step names.
std::vector<const SceneObject*> Namesakes(const SceneObject& object, const Step& step) {
  std::vector<const SceneObject*> found;
  for (const auto& sibling : object.Parent() ? object.Parent()->ChildNodes() : engine::Scene::Roots()) {
    if (sibling->IsActiveSelf() && IsNamedBy(*sibling, step)) found.push_back(sibling.get());
  }
  return found;
}

int IndexIn(const std::vector<const SceneObject*>& list, const SceneObject& object) {
  return static_cast<int>(std::ranges::find(list, &object) - list.begin());
}

bool Matches(const SceneObject* object, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (!object || !IsNamedBy(*object, step)) return false;
    // The index counts only active siblings that fit this same step, so "@Button[1]" is the second
    // active sibling with a Button, whatever their names.
    if (step.Index && IndexIn(Namesakes(*object, step), *object) != step.Index) return false;
    object = object->Parent().Get();
  }
  return !steps.empty();
}

void Collect(SceneObject& object, std::vector<engine::ObjectRef>& found) {
  // An inactive object hides its whole subtree.
  if (!object.IsActive()) return;
  found.emplace_back(&object);
  for (const auto& child : object.ChildNodes()) Collect(*child, found);
}

/// The names of a class and of all its bases, which only the ABI's type records tell.
void CollectLineage(const std::type_info& type, std::vector<std::string>& names) {
  names.push_back(engine::ClassName(type));
  // The Itanium C++ ABI has one record type for a class with a single plain base and another for
  // several or virtual bases. A class with neither record has no base and ends the recursion.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    CollectLineage(*single->__base_type, names);
  } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    const abi::__base_class_type_info* bases = several->__base_info;
    for (unsigned i = 0; i < several->__base_count; ++i) CollectLineage(*bases[i].__base_type, names);
  }
}

}  // namespace

std::vector<engine::ObjectRef> ActiveObjects(engine::ObjectRef top) {
  std::vector<engine::ObjectRef> found;
  if (top) {
    Collect(*top, found);
  } else {
    for (const auto& root : engine::Scene::Roots()) Collect(*root, found);
  }
  return found;
}

engine::ObjectRef FindTarget(std::string_view target) {
  const std::vector<Step> steps = ParseTarget(target);
  engine::ObjectRef topmost;
  for (const engine::ObjectRef& object : ActiveObjects()) {
    // Objects come in tree order, so >= lets the later of two with equal sort order win.
    if (Matches(object.Get(), steps) && (!topmost || SortOrderOf(*object) >= SortOrderOf(*topmost))) topmost = object;
  }
  return topmost;
}

engine::ObjectRef RequireTarget(std::string_view target) {
  if (const engine::ObjectRef found = FindTarget(target)) return found;
  throw std::runtime_error(fmt::format("Nothing active matches \"{}\"", target));
}

std::string PathOf(const SceneObject& object) {
  // The index is written only if there are several active namesakes, counted as Matches counts
  // them: the second of two is "Item[1]".
  const auto namesakes = Namesakes(object, {object.Name});
  const std::string index = namesakes.size() > 1 ? fmt::format("[{}]", IndexIn(namesakes, object)) : "";
  return (object.Parent() ? PathOf(*object.Parent()) + "/" : "") + object.Name + index;
}

bool IsOfClass(const engine::Component& component, std::string_view className) {
  // Keyed by the component's actual class. The bases are walked once for each class, since a
  // filled lineage holds at least the class itself and is not empty again.
  static std::map<const std::type_info*, std::vector<std::string>> lineages;
  std::vector<std::string>& lineage = lineages[&typeid(component)];
  if (lineage.empty()) CollectLineage(typeid(component), lineage);
  return std::ranges::count(lineage, className) > 0;
}

bool HasComponent(const SceneObject& object, std::string_view className) {
  return std::ranges::any_of(object.Components(), [&](const auto& held) { return IsOfClass(*held, className); });
}

}  // namespace drive
