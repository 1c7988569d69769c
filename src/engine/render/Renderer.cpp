#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/SceneDrawing.h"
#include "engine/render/Damage.h"
#include "engine/render/GlContext.h"
#include "engine/render/Screen.h"

namespace engine {

Renderer::Renderer() {
  glGenTextures(1, &_picture);
  glGenRenderbuffers(1, &_stencil);
  glGenFramebuffers(1, &_target);
  glDisable(GL_DITHER);
}

DrawList& Renderer::BeginFrame() {
  GlContext::DeleteUnused();
  std::swap(_list, _lastList);
  _list.Reset(Screen::Size());
  _list.AddRect({0, 0, Screen::Size().x, Screen::Size().y}, {0, 0, 0, 1});
  return _list;
}

bool Renderer::EndFrame() {
  Damage damage;
  const glm::ivec2 size(_list.ScreenSize());
  if (size.x != _width || size.y != _height) {
    Resize(size.x, size.y);
    damage.Add(_list.Primitives().front().Bounds);
  } else {
    damage = Damage::Between(_lastList.Primitives(), _list.Primitives());
  }
  _drawCalls = 0;
  for (const PixelBox& box : damage.Boxes()) {
    _batcher.Prepare(_list.Primitives(), box);
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    _drawCalls += _batcher.Draw(_width, _height);
  }
  return !damage.Boxes().empty();
}

bool Renderer::DrawScene() {
  engine::DrawScene(BeginFrame());
  return EndFrame();
}

void Renderer::Resize(int width, int height) {
  _width = width;
  _height = height;
  glBindTexture(GL_TEXTURE_2D, _picture);
  GlContext::DefineTexture(width, height, nullptr);
  glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, _target);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
  glStencilMask(0xff);
  glClear(GL_STENCIL_BUFFER_BIT);
}

void Renderer::CopyToWindow(int x, int y) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _target);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, _height, _width, 0, x, y, x + _width, y + _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Renderer::Read() const {
  std::vector<std::array<uint8_t, 4>> pixels(static_cast<size_t>(_width) * _height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _target);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  Bitmap bitmap(_width, _height);
  std::ranges::transform(pixels, bitmap.Pixels.begin(), [](const std::array<uint8_t, 4>& pixel) {
    const auto [red, green, blue, alpha] = pixel;
    return 0xff000000 | red << 16 | green << 8 | blue;
  });
  return bitmap;
}

}  // namespace engine
