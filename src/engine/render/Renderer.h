#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"

namespace engine {

class Damage;

/// Keeps a picture of the game's area and redraws the parts of it that change. It must not outlive the GL context.
///
/// While something moves in front of things that stand still, such as a pop-up over a level, those things are kept as
/// a second picture, the underlay, and copied in place of being drawn.
class Renderer {
 public:
  /// An empty list over a black screen of the size of `Screen`, for the caller to fill.
  DrawList& BeginFrame();
  /// Brings the picture up to date with that list, and says whether anything had to be drawn.
  bool EndFrame();
  /// A frame that shows the scene.
  bool DrawScene();

  const RenderTarget& Picture() const { return _picture; }
  /// Of the last frame.
  int DrawCalls() const { return _drawCalls; }

 private:
  /// Drops the underlay if it no longer holds the start of the list, and extends it if that will pay.
  void TendUnderlay(const Damage& damage);
  void Draw(const RenderTarget& target, std::span<const Primitive> primitives, PixelBox region);

  DrawList _list, _lastList;
  Batcher _batcher;
  RenderTarget _picture;
  int _drawCalls = 0;

  RenderTarget _underlay;
  std::vector<Primitive> _inUnderlay;
  /// How many primitives at the start of the list have not changed in the last `_framesWatched` drawn frames.
  size_t _steady = SIZE_MAX;
  int _framesWatched = 0;
};

}  // namespace engine
