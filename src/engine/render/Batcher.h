#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/Primitive.h"
#include "engine/render/Shaders.h"

namespace engine {

class Texture;

/// Turns primitives into as few GL draw calls as their overlaps allow. Its GL objects go when their context does.
class Batcher {
 public:
  Batcher();

  /// Draws what can be seen within `region` into the bound `RenderTarget`, which has this size. Returns the number of
  /// draw calls.
  int Draw(std::span<const Primitive> primitives, PixelBox region, int width, int height);

 private:
  /// Primitives of one state, as a list linked through `_next`.
  struct Batch {
    int First, Last, Count;
    PixelBox Bounds;
  };

  void Prepare(std::span<const Primitive> primitives, PixelBox region);
  void Place(int index);
  bool Overlaps(const Batch& batch, PixelBox box) const;
  void Upload();
  /// Has the pictures that this draw shows for the first time read side by side.
  void ReadTextures();
  void Apply(const Primitive& primitive, int width, int height);

  std::span<const Primitive> _primitives;
  PixelBox _region;
  std::vector<Batch> _batches;
  std::vector<int> _next;
  std::vector<ScreenVertex> _vertices;
  std::vector<std::pair<const Texture*, int>> _uses;

  Shaders _shaders;
  unsigned _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
  size_t _indexedQuads = 0;
};

}  // namespace engine
