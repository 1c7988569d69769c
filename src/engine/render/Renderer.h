#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Keeps a picture of the game's area and redraws the parts of it that change. It must not outlive the GL context.
class Renderer {
 public:
  Renderer();

  /// An empty list over a black screen of the size of `Screen`, for the caller to fill.
  DrawList& BeginFrame();
  /// Brings the picture up to date with that list, and says whether anything had to be drawn.
  bool EndFrame();
  /// A frame that shows the scene.
  bool DrawScene();

  /// Copies the picture into the window's back buffer with its bottom left corner at this pixel.
  void CopyToWindow(int x, int y) const;
  Bitmap Read() const;
  /// Of the last frame.
  int DrawCalls() const { return _drawCalls; }

 private:
  void Resize(int width, int height);

  DrawList _list, _lastList;
  Batcher _batcher;
  int _width = 0, _height = 0;
  int _drawCalls = 0;
  /// Its rows run from the top and its pixels are BGRA, as in a window's memory, so that in software the copy to the
  /// window is a plain one.
  unsigned _picture = 0;
  /// Always attached. Without it Mesa 22's software rasteriser takes a short cut that mixes up the shaders' inputs.
  unsigned _stencil = 0;
  unsigned _target = 0;
};

}  // namespace engine
