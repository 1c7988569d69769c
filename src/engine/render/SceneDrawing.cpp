/*
 * Turns the scene tree into draw calls on a `DrawList`. Each frame `Stage` walks the tree once,
 * collecting running cameras and drawables with their world matrices, and sorts both. Cameras of
 * depth 0 or less then draw, the screen canvases follow, and cameras of greater depth go on top.
 */
#include "engine/render/SceneDrawing.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Depths closer than this count as equal, so that rounding cannot make two things swap from frame to frame.
constexpr float DEPTH_STEP = 1.f / 512;

struct Placed {
  Drawable* What;
  int Layer;
  Mat4 ToWorld;
  /// Sorting order, nearness and place in the tree.
  std::tuple<int, float, size_t> Rank;
};

/// What one walk over the scene finds. It keeps its memory from frame to frame.
class Stage {
 public:
  void Gather() {
    _cameras.clear();
    _drawables.clear();
    for (const auto& root : Scene::Roots()) Visit(*root, Mat4(1), {});
    // Places are unique, so cameras of equal depth keep tree order and the pointers are never
    // compared.
    std::ranges::sort(_cameras);
    std::ranges::sort(_drawables, {}, &Placed::Rank);
  }

  void DrawCameras(DrawList& list, bool overCanvases) const {
    for (const auto& [depth, place, camera] : _cameras) {
      if ((depth > 0) == overCanvases) Draw(list, *camera);
    }
  }

 private:
  void Visit(const SceneObject& object, const Mat4& parentToWorld, const Rect& parentRect) {
    // Returning here leaves out everything below the object too.
    if (!object.IsActiveSelf()) return;
    const Mat4 toWorld = parentToWorld * object.LocalMatrix(parentRect);
    for (const auto& component : object.Components()) {
      if (!component->IsRunning()) continue;
      if (auto* camera = dynamic_cast<Camera*>(component.get())) {
        // A component that is a camera is never also collected as a drawable. A depth that is not
        // finite is refused below because NaN would break the sort.
        _cameras.emplace_back(camera->Depth, _cameras.size(), camera);
      } else if (auto* drawable = dynamic_cast<Drawable*>(component.get()); drawable && std::isfinite(toWorld[3].z)) {
        // Greater z gives a lower rank and so draws first: z = 2 becomes -1024 and z = 1 becomes
        // -512. Depths 0.5 and 0.5005 both become -256, leaving the place in the tree to decide.
        const float nearness = -std::round(toWorld[3].z / DEPTH_STEP);
        _drawables.push_back({drawable, object.Layer, toWorld, {drawable->SortingOrder, nearness, _drawables.size()}});
      }
    }
    // Children are laid out against this object's own rectangle, in its space.
    const Rect rect = object.LocalRect(parentRect);
    for (const auto& child : object.ChildNodes()) Visit(*child, toWorld, rect);
  }

  void Draw(DrawList& list, const Camera& camera) const {
    list.SetTransform(Mat4(1));
    // Laid over whatever earlier cameras drew, and before this camera's own drawables.
    if (camera.Background) list.AddRect({0, 0, list.ScreenSize().x, list.ScreenSize().y}, *camera.Background);
    const Mat4 worldToScreen = camera.WorldToScreenMatrix();
    for (const Placed& placed : _drawables) {
      if (!Layers::Has(camera.CullingMask, placed.Layer)) continue;
      // Set for each drawable, because the list keeps a transform until the next one.
      list.SetTransform(worldToScreen * placed.ToWorld);
      placed.What->Draw(list, worldToScreen);
    }
  }

  std::vector<std::tuple<int, size_t, Camera*>> _cameras;
  std::vector<Placed> _drawables;
};

}  // namespace

void DrawScene(DrawList& list) {
  // Static so that its vectors keep their memory; the raw pointers in them are gathered anew
  // before each use.
  static Stage stage;
  GlyphAtlas::Shared().Trim();
  stage.Gather();
  stage.DrawCameras(list, false);
  Canvas::DrawScreen(list);
  stage.DrawCameras(list, true);
}

}  // namespace engine
