// The commands that show screens and look at them.

#include <cmath>

#include <fmt/format.h>

#include "drive/Appearance.h"
#include "drive/Command.h"
#include "drive/ScreenEntry.h"
#include "drive/Target.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"

namespace drive {
namespace {

/// To three decimals, so that a script can write the number down.
double Rounded(float value) { return std::round(value * 1000.0) / 1000 + 0.0; }

Json Rounded(engine::Vec3 vector) { return {Rounded(vector.x), Rounded(vector.y), Rounded(vector.z)}; }

// `text` and `sprite` are left out when the object has none, so a script should test for the key
// and not for null.
Json Describe(const engine::SceneObject& object) {
  Json components = Json::array();
  for (const auto& component : object.Components()) {
    // typeid must be given the object and not the smart pointer around it, or each entry would
    // name the pointer's type.
    const engine::Component& held = *component;
    components.push_back(engine::ClassName(typeid(held)));
  }
  const engine::Rect rect = ScreenRectOf(object);
  // The engine measures y upwards from the bottom, and scripts measure it downwards from the top.
  // On a screen 1000 high, a rect whose upper edge is at 900 is reported with top 100.
  const float top = engine::Screen::Size().y - rect.Max().y;
  Json node{{"path", PathOf(object)},
            {"components", std::move(components)},
            {"rect", {Rounded(rect.X), Rounded(top), Rounded(rect.Width), Rounded(rect.Height)}},
            {"position", Rounded(object.Position())},
            {"scale", Rounded(object.Scale)},
            {"alpha", Rounded(AlphaOf(object))}};
  if (const auto text = TextOf(object)) node["text"] = *text;
  if (const auto sprite = SpriteOf(object)) node["sprite"] = *sprite;
  return node;
}

const Command TREE("tree [TARGET]", [](Driver&, Arguments& in) {
  Json nodes = Json::array();
  // The argument is optional, so Empty() is asked before Word(). Without a target, a null root is
  // passed on.
  for (const auto& object : ActiveObjects(in.Empty() ? nullptr : RequireTarget(in.Word()))) {
    nodes.push_back(Describe(*object));
  }
  return Json{{"nodes", std::move(nodes)}};
});

// A button or a pill answers with its label.
const Command TEXT("text TARGET", [](Driver&, Arguments& in) {
  const engine::ObjectRef target = RequireTarget(in.Word());
  // The first object with a text wins, so the order of ActiveObjects decides which label is given
  // when a target holds several.
  for (const auto& object : ActiveObjects(target)) {
    if (const auto text = TextOf(*object)) return Json{{"text", *text}};
  }
  throw std::runtime_error(fmt::format("{} shows no text", PathOf(*target)));
});

const Command SHOT("shot FILE.png", [](Driver&, Arguments& in) {
  // Checked here so that a forgotten name is reported as wrong usage and never reaches SaveShot.
  if (in.Empty()) throw UsageError("The file is missing");
  engine::SaveShot(in.Rest());
});

const Command SCREENS("screens", [](Driver&, Arguments&) { return Json{{"screens", ScreenEntry::Names()}}; });

const Command OPEN("open NAME", [](Driver& driver, Arguments& in) { ScreenEntry::Open(driver, in.Word()); });

}  // namespace
}  // namespace drive
