#pragma once

#include <span>
#include <string>

struct SDL_Window;

namespace engine {

/// An SDL window with a current GL ES 3 context. There is at most one at a time.
class GlContext {
 public:
  enum class Target { Display, Offscreen };

  /// Starts the video system and makes the window, hidden. Throws `std::runtime_error` with a line for the player.
  GlContext(Target target, const std::string& title, int width, int height);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  SDL_Window* SdlWindow() const { return _window; }

  /// A number that no earlier context had; 0 while there is none.
  static int Current();
  /// Gives the bound texture its size, filtering and, unless null, the pixels of a `Bitmap`.
  static void DefineTexture(int width, int height, const void* pixels);
  /// The GL format under which the pixels of a `Bitmap` are uploaded.
  static unsigned PixelFormat();
  /// Notes textures of that context for `DeleteUnused`. Any thread may call it.
  static void DeleteLater(int context, std::span<const unsigned> textures);
  static void DeleteUnused();

 private:
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace engine
