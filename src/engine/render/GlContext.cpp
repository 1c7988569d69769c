/*
 * Opens the hidden SDL window with its GL ES 3 context, and tracks in file-wide state which
 * context is current. The constructor starts the video system, sets the GL attributes, makes
 * window and context, and then gives the context a number. Textures given up are queued under that
 * number by `DeleteLater`, and `DeleteUnused` later frees those of the current context.
 * `PixelFormat` and `DefineTexture` rely on `hasBgra`, so a context must have been opened before
 * they are used.
 */
#include "engine/render/GlContext.h"

#include <mutex>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
// The extensions need the types of the header above.
#include <GLES2/gl2ext.h>
#include <SDL.h>

namespace engine {
namespace {

// Only ever rises, so no number comes twice: the first context is 1, and one opened after it
// closes is 2.
int contextsMade = 0;
int current = 0;
bool hasBgra = false;

struct UnusedTextures {
  std::mutex Lock;
  std::vector<std::pair<int, GLuint>> ByContext;
};

/// Never destroyed, because textures in other statics still come here.
UnusedTextures& Unused() {
  static auto* unused = new UnusedTextures;
  return *unused;
}

void StartVideo(GlContext::Target target) {
  const bool offscreen = target == GlContext::Target::Offscreen;
  // The override priority beats a driver named in the environment. Setting the hint also lets this
  // target pass both display checks below.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");

  const std::string noDisplay = "There is no display to open a window on. Start the game from a graphical session.";
  // Asked first, because the display libraries would add complaints of their own.
  const bool hasSession = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
  if (!hasSession && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw std::runtime_error(noDisplay);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(offscreen ? SDL_GetError() : noDisplay);
  // SDL falls back on a driver that shows nothing, which is of use only to someone who asked for it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // A constructor that throws gets no destructor call, so the subsystem started here must be
    // shut down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(noDisplay);
  }
}

}  // namespace

GlContext::GlContext(Target target, const std::string& title, int width, int height) {
  if (current != 0) throw std::logic_error("A GL context is open already");
  StartVideo(target);
  // SDL reads these attributes when it makes the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    // Copied before `Close`, whose SDL calls could replace the message.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("The game needs OpenGL ES 3, which the graphics driver does not offer (" + reason + ").");
  }
  current = ++contextsMade;
  hasBgra = SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888");
}

GlContext::~GlContext() { Close(); }

// Also cleans up after a half-finished constructor, so either handle may be null. The context goes
// before the window it was made for.
void GlContext::Close() {
  current = 0;
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GlContext::Current() { return current; }

void GlContext::DeleteLater(int context, std::span<const unsigned> textures) {
  // Only queues, because GL calls work only on a thread where the context is current.
  const std::scoped_lock lock(Unused().Lock);
  for (GLuint texture : textures) Unused().ByContext.emplace_back(context, texture);
}

void GlContext::DeleteUnused() {
  const std::scoped_lock lock(Unused().Lock);
  for (const auto& [context, texture] : Unused().ByContext) {
    // Textures of an earlier context went with it, and their names may now belong to live textures
    // of this one. Those entries are just dropped.
    if (context == current) glDeleteTextures(1, &texture);
  }
  Unused().ByContext.clear();
}

unsigned GlContext::PixelFormat() { return hasBgra ? GL_BGRA_EXT : GL_RGBA; }

void GlContext::DefineTexture(int width, int height, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(PixelFormat()), width, height, 0, PixelFormat(), GL_UNSIGNED_BYTE,
               pixels);
  // The default minifying filter expects mipmaps; with only level 0 defined, the texture would be
  // incomplete and sample as black.
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  // Without the extension the bytes are uploaded as RGBA, so red and blue change places. Opaque
  // red, 0xffff0000, lies in little-endian memory as 00 00 ff ff and arrives as blue; the swizzle
  // swaps the two back when sampling.
  if (pixels && !hasBgra) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
  }
}

}  // namespace engine
