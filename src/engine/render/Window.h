#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class Renderer;

struct WindowOptions {
  std::string Title;
  /// The key of a sprite; may be empty.
  std::string Icon;
  /// In points. Left at 0, the window takes the design's shape and most of the display's height.
  int Width = 0, Height = 0;
};

/// The desktop window: shows the scene and passes mouse and keyboard to the engine's input.
class Window {
 public:
  /// Throws `std::runtime_error`, with a line fit for the player, if there is no display or no GL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// Handles the events that have come, waiting at most `waitSeconds` for the first. Call it before each frame.
  void PollEvents(double waitSeconds = 0);
  /// Draws the scene if it looks different from what the window shows, and says whether it did.
  bool Draw();
  /// Of the last `Draw`.
  int DrawCalls() const;
  void Raise();
  /// Whether the display may dim and lock while the window shows. It may until told otherwise.
  void AllowScreenSaver(bool isAllowed);

  bool QuitRequested() const;
  bool IsMinimized() const;
  /// Called from `PollEvents` when the window is lost (false) or regained (true).
  std::function<void(bool)> OnFocusChanged;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

/// The renderer of the open window or, without one, a renderer that needs no display.
Renderer& ShotRenderer();
/// Draws the scene at the size of `Screen`, without a display. Throws `std::runtime_error` if there is no GL ES 3.
Bitmap TakeShot();
/// Writes `TakeShot` to a PNG file. Throws `std::runtime_error` on failure.
void SaveShot(const std::filesystem::path& file);

}  // namespace engine
