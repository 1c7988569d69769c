/*
 * Keeps the enabled layouts sorted by rank and runs them all, widths first and then heights.
 * Rebuild does the same for one subtree, with a list of its own. While they work, layouts ask
 * PreferredSize and MinSize what an object wants and write the answer through Resize.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

struct Entry {
  int Rank;
  Handle<Layout> What;
};

/// The running layouts, in the order in which they work. A frame costs nothing for the objects that have none.
std::vector<Entry> running;

/// Parents come before their children, and on one object the size is settled before the children are placed.
int RankOf(const Layout& layout) {
  // Doubling the depth leaves two ranks per level: 0 and 1 for a root's fitter and group, 2 and 3
  // for its child's.
  int depth = 0;
  for (ObjectRef above = layout.Object()->Parent(); above; above = above->Parent()) ++depth;
  return depth * 2 + (dynamic_cast<const LayoutGroup*>(&layout) ? 1 : 0);
}

template <class T>
const T* EnabledOn(const SceneObject& object) {
  const T* component = object.Peek<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

float NaturalSize(const SceneObject& object, int axis) {
  if (const auto* group = EnabledOn<LayoutGroup>(object)) return group->Extent(axis);
  if (const auto* graphic = EnabledOn<Graphic>(object)) {
    return axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
  }
  return object.SizeDelta[axis];
}

}  // namespace

float Layout::PreferredSize(const SceneObject& object, int axis) {
  const auto* element = EnabledOn<LayoutElement>(object);
  if (!element) return NaturalSize(object, axis);
  const std::optional<float>& stated = axis == 0 ? element->PreferredWidth : element->PreferredHeight;
  // The minimum wins over a smaller preference: 50 preferred with a minimum of 80 gives 80.
  return std::max(stated ? *stated : NaturalSize(object, axis), MinSize(object, axis));
}

float Layout::MinSize(const SceneObject& object, int axis) {
  const auto* element = EnabledOn<LayoutElement>(object);
  return !element ? 0 : axis == 0 ? element->MinWidth : element->MinHeight;
}

void Layout::Rebuild(ObjectRef object) {
  if (!object) return;
  std::vector<Handle<Layout>> layouts = object->GetAllInChildren<Layout>();
  std::erase_if(layouts, [](const auto& layout) { return !layout->IsEnabled(); });
  std::ranges::stable_sort(layouts, {}, [](const auto& layout) { return RankOf(*layout); });
  // The axis is the outer loop because heights can depend on widths, as a grid's row count does.
  for (int axis = 0; axis < 2; ++axis) {
    for (const Handle<Layout>& layout : layouts) layout->Arrange(axis);
  }
}

void Layout::ArrangeAll() {
  for (int axis = 0; axis < 2; ++axis) {
    // Arrange must not enable or disable a layout, since that would change the vector under this
    // loop.
    for (const Entry& entry : running) entry.What->Arrange(axis);
  }
}

void Layout::Resize(SceneObject& object, int axis, float size) {
  // Between spread anchors SizeDelta is the difference from the anchored span: a size of 300
  // across a whole parent of 400 is stored as -100.
  const float span = object.AnchorMax[axis] - object.AnchorMin[axis];
  object.SizeDelta[axis] = span != 0 && object.Parent() ? size - span * object.Parent()->Size()[axis] : size;
}

void Layout::OnEnable() {
  const int rank = RankOf(*this);
  // Inserting after equal ranks keeps the list sorted, with equals in the order of enabling.
  running.insert(std::ranges::upper_bound(running, rank, {}, &Entry::Rank), {rank, this});
}

void Layout::OnDisable() {
  std::erase_if(running, [this](const Entry& entry) { return entry.What.Get() == this; });
}

}  // namespace engine
