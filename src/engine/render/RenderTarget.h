#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Primitive.h"

namespace engine {

/// A picture that GL draws into. Its rows run from the top and its pixels are BGRA, as in a window's memory, so that in
/// software a copy to the window is a plain one. Its GL objects go when their context does.
class RenderTarget {
 public:
  RenderTarget();

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Loses the picture.
  void Resize(int width, int height);
  void Bind() const;

  /// To the same place in a target of the same size.
  void CopyTo(const RenderTarget& other, PixelBox box) const;
  /// Into the window's back buffer, with the bottom left corner at this pixel.
  void CopyToWindow(int x, int y) const;
  Bitmap Read() const;

 private:
  int _width = 0, _height = 0;
  unsigned _framebuffer = 0, _colors = 0;
  /// Needed even without masks: with none attached, Mesa 22's software rasteriser takes a short cut that mixes up the
  /// shaders' inputs.
  unsigned _stencil = 0;
};

}  // namespace engine
