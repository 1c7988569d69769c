/*
 * Draws a frame by comparing its list with the previous one and repainting only the boxes that
 * differ. `BeginFrame` swaps the two lists and hands out the emptied one; `EndFrame` works out the
 * damage, lets `TendUnderlay` update the kept picture, then fills each box from the underlay and
 * draws the remaining primitives over it. The two calls must alternate, since the comparison needs
 * the list of the frame before.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Damage.h"
#include "engine/render/GlContext.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// What has stood still for this many drawn frames is expected to stay for `FRAMES_TO_PAY_BACK` more.
constexpr int FRAMES_TO_WATCH = 5;
constexpr int FRAMES_TO_PAY_BACK = 10;

size_t CommonStart(std::span<const Primitive> a, std::span<const Primitive> b) {
  return std::ranges::mismatch(a, b, &Primitive::LooksLike).in1 - a.begin();
}

// Weighs drawing all these primitives once against the damaged pixels they would cost in each
// later frame. With 1000 pixels in all, 200 of them damaged, 200 * 10 exceeds 1000 and it pays;
// with 100 damaged it does not.
bool PaysToKeep(std::span<const Primitive> primitives, const Damage& damage) {
  int64_t cost = 0, savedEachFrame = 0;
  for (const Primitive& primitive : primitives) {
    cost += primitive.Bounds.Area();
    for (const PixelBox& box : damage.Boxes()) savedEachFrame += primitive.Bounds.Intersection(box).Area();
  }
  return savedEachFrame * FRAMES_TO_PAY_BACK > cost;
}

}  // namespace

DrawList& Renderer::BeginFrame() {
  GlContext::DeleteUnused();
  std::swap(_list, _lastList);
  _list.Reset(Screen::Size());
  _list.AddRect({0, 0, Screen::Size().x, Screen::Size().y}, {0, 0, 0, 1});
  return _list;
}

bool Renderer::EndFrame() {
  const std::span<const Primitive> primitives = _list.Primitives();
  Damage damage = Damage::Between(_lastList.Primitives(), primitives);
  const glm::ivec2 size(_list.ScreenSize());
  if (size.x != _picture.Width() || size.y != _picture.Height()) {
    _picture.Resize(size.x, size.y);
    _underlay.Resize(size.x, size.y);
    // Resizing loses the underlay's pixels, so nothing may count as held in it.
    _inUnderlay.clear();
    damage.Add(_list.WholeScreen());
  }
  _drawCalls = 0;
  if (damage.Boxes().empty()) return false;

  TendUnderlay(damage);
  for (const PixelBox& box : damage.Boxes()) {
    if (!_inUnderlay.empty()) _underlay.CopyTo(_picture, box);
    Draw(_picture, primitives.subspan(_inUnderlay.size()), box);
  }
  return true;
}

bool Renderer::DrawScene() {
  engine::DrawScene(BeginFrame());
  return EndFrame();
}

void Renderer::TendUnderlay(const Damage& damage) {
  const std::span<const Primitive> primitives = _list.Primitives();
  // The primitives are blended into one picture, so a single changed one spoils it all.
  if (CommonStart(_inUnderlay, primitives) < _inUnderlay.size()) _inUnderlay.clear();
  _steady = std::min(_steady, CommonStart(_lastList.Primitives(), primitives));
  if (++_framesWatched < FRAMES_TO_WATCH) return;
  _framesWatched = 0;

  // Starting again from the maximum lets the next frame's comparison set the count by itself.
  size_t end = std::exchange(_steady, SIZE_MAX);
  // The stencil is not copied, so the underlay cannot end within a mask.
  while (end > 0 && primitives[end - 1].State.UsesStencil()) --end;
  if (end <= _inUnderlay.size()) return;
  const std::span<const Primitive> more = primitives.first(end).subspan(_inUnderlay.size());
  if (!PaysToKeep(more, damage)) return;
  // Needs no clearing: an underlay begun afresh starts with the list's opaque black screen, which
  // covers any old pixels.
  Draw(_underlay, more, _list.WholeScreen());
  _inUnderlay.insert(_inUnderlay.end(), more.begin(), more.end());
}

void Renderer::Draw(const RenderTarget& target, std::span<const Primitive> primitives, PixelBox region) {
  target.Bind();
  _drawCalls += _batcher.Draw(primitives, region, target.Width(), target.Height());
}

}  // namespace engine
