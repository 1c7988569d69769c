/*
 * Reads the state of the game for scripts: whether it is ready, which panels are open and what it
 * has stored. IsSceneUp looks at the scene alone, and IsReady adds the conditions that ReadyCheck
 * objects have registered. DescribeGame puts the panel names, the synchronised data and the
 * preferences into one answer.
 */
#include "drive/GameState.h"

#include <algorithm>
#include <array>

#include "backend/data/BaseSyncDataManager.h"
#include "core/Managers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "core/utils/Utils.h"
#include "drive/Appearance.h"
#include "drive/Target.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "platform/FileStore.h"
#include "platform/Preferences.h"

namespace drive {
namespace {

using engine::ObjectRef;
using engine::Scene;

std::vector<std::function<bool()>>& ReadyChecks() {
  // Created on first use, because ReadyCheck objects may register during static initialisation,
  // before a plain global here would exist.
  static std::vector<std::function<bool()>> checks;
  return checks;
}

std::string ClassOf(const engine::Component& component) { return engine::ClassName(typeid(component)); }

/// The classes on a panel that say what it is for, as against the engine's and those that every panel has.
std::vector<std::string> OwnClasses(const ObjectRef& panel) {
  constexpr std::array COMMON{"Panel", "Dialog", "Tovu_Panel"};
  // In the Itanium scheme, names nested in a namespace start with N, followed by the length of the
  // namespace's name and the name itself.
  constexpr std::string_view MANGLED_ENGINE = "N6engine";
  std::vector<std::string> names;
  for (const auto& held : panel->Components()) {
    const engine::Component& component = *held;
    const bool isEngines = std::string_view(typeid(component).name()).starts_with(MANGLED_ENGINE);
    if (!isEngines && std::count(COMMON.begin(), COMMON.end(), ClassOf(component)) == 0) {
      names.push_back(ClassOf(component));
    }
  }
  return names;
}

/// Its own class, or for a plain dialog that of the body inside.
std::string PanelName(const ObjectRef& panel) {
  // Tried in turn are an own class with Panel or Dialog in its name, a DialogContent inside, the
  // first own class and the object's name. A panel with the own classes Shop and ShopPanel is thus
  // called ShopPanel.
  const std::vector<std::string> own = OwnClasses(panel);
  for (const std::string& name : own) {
    if (name.find("Panel") != std::string::npos || name.find("Dialog") != std::string::npos) return name;
  }
  for (const ObjectRef& object : ActiveObjects(panel)) {
    for (const auto& component : object->Components()) {
      if (IsOfClass(*component, "DialogContent")) return ClassOf(*component);
    }
  }
  return own.empty() ? panel->Name : own.front();
}

Json Panels() {
  std::vector<ObjectRef> panels = ActiveObjects();
  std::erase_if(panels, [](const ObjectRef& object) { return !IsPanel(*object); });
  // Names come in ascending sort order. Being stable, the sort leaves panels of equal order as
  // ActiveObjects gave them.
  std::ranges::stable_sort(panels, {}, [](const ObjectRef& panel) { return SortOrderOf(*panel); });
  Json names = Json::array();
  for (const ObjectRef& panel : panels) names.push_back(PanelName(panel));
  return names;
}

}  // namespace

bool IsSceneUp() {
  // Any one of the three signs is enough to count as a change of scene.
  const bool changing = Scene::IsLoading() || ZezozUdozuDivovar::OnChangeScene || FindTarget("@LoadScenePanel");
  // The splash stays over the first scene for a while.
  return Scene::Current() && !changing && !Utils::IsInSplashScene() && !FindTarget("@SplashScene");
}

bool IsReady() {
  // The checks run only once the scene is up, so they may rely on it. With none registered, the
  // scene alone decides.
  return IsSceneUp() && std::ranges::all_of(ReadyChecks(), [](const auto& holds) { return holds(); });
}

ReadyCheck::ReadyCheck(std::function<bool()> holds) { ReadyChecks().push_back(std::move(holds)); }

bool IsPanel(const engine::SceneObject& object) {
  return HasComponent(object, "Panel") || HasComponent(object, "Tovu_Panel");
}

ObjectRef PanelCanvas() {
  if (const ObjectRef canvas = Utils::GetCurrentUiCanvas()) return canvas;
  const ObjectRef canvas = engine::SceneObject::Create("Canvas");
  canvas->Add<engine::Canvas>();
  canvas->Add<engine::Raycaster>();
  return canvas;
}

Json SyncData() {
  // The live data wins once the manager exists. Before that the stored file is parsed: a missing
  // one gives an empty object, and a malformed one makes the parse throw.
  if (Managers::SyncData) return Managers::SyncData->Data();
  return Json::parse(platform::Files().Read(BaseSyncDataManager::DATA_FILE_NAME).value_or("{}"));
}

Json DescribeGame() {
  Json preferences = Json::object();
  for (const auto& entry : platform::Prefs().All()) {
    // The visit stores each preference as the type it is held in, so numbers do not turn into
    // text.
    std::visit([&](const auto& held) { preferences[entry.first] = held; }, entry.second);
  }
  const Json sync = SyncData();
  // The stored index counts from 0 and the answer from 1: an "lv" of 4 gives level 5, and one that
  // is missing or not a number gives level 1.
  const Json levelIndex = sync.value("lv", Json());
  return {{"scene", Scene::Current() ? Scene::Current()->Name : ""},
          {"level", (levelIndex.is_number() ? levelIndex.get<int64_t>() : 0) + 1},
          {"panels", Panels()},
          {"sync", sync},
          {"prefs", std::move(preferences)},
          {"objects", Scene::ObjectCount()}};
}

}  // namespace drive
