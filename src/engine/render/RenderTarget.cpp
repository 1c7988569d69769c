/*
 * Wraps a framebuffer with a colour texture and a stencil buffer, and copies its picture to
 * another target, the window or a `Bitmap`. The constructor only makes the GL names; `Resize`
 * gives them storage and attaches them, so it must come before any drawing or copying.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/GlContext.h"

namespace engine {

RenderTarget::RenderTarget() {
  glGenFramebuffers(1, &_framebuffer);
  glGenTextures(1, &_colors);
  glGenRenderbuffers(1, &_stencil);
}

void RenderTarget::Resize(int width, int height) {
  _width = width;
  _height = height;
  glBindTexture(GL_TEXTURE_2D, _colors);
  GlContext::DefineTexture(width, height, nullptr);
  glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  // The attachments below go to whichever framebuffer is bound.
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colors, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
  // Clearing obeys the stencil write mask, so a narrower one left by earlier drawing would let old
  // bits survive.
  glStencilMask(0xff);
  glClear(GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _width, _height);
}

void RenderTarget::CopyTo(const RenderTarget& other, PixelBox box) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._framebuffer);
  // Boxes count from the bottom but rows from the top: at height 100, a box from 10 to 30 covers
  // rows 70 to 90.
  const int first = _height - box.Top, last = _height - box.Bottom;
  glBlitFramebuffer(box.Left, first, box.Right, last, box.Left, first, box.Right, last, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void RenderTarget::CopyToWindow(int x, int y) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The source runs from `_height` down to 0, which turns the picture over for the window, whose
  // rows start at the bottom.
  glBlitFramebuffer(0, _height, _width, 0, x, y, x + _width, y + _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
  std::vector<std::array<uint8_t, 4>> pixels(static_cast<size_t>(_width) * _height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  Bitmap bitmap(_width, _height);
  std::ranges::transform(pixels, bitmap.Pixels.begin(), [](const std::array<uint8_t, 4>& pixel) {
    const auto [red, green, blue, alpha] = pixel;
    // Alpha is forced to opaque, whatever blending left in the picture.
    return 0xff000000 | red << 16 | green << 8 | blue;
  });
  return bitmap;
}

}  // namespace engine
