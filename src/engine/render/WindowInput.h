#pragma once

#include <optional>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// Passes a window's mouse, touch screen, keyboard and clipboard to `Input` and `Keyboard`.
class WindowInput {
 public:
  explicit WindowInput(SDL_Window* window);
  WindowInput(const WindowInput&) = delete;
  WindowInput& operator=(const WindowInput&) = delete;
  ~WindowInput();

  /// Where the game's area starts in the window, in pixels, and how many of those make a point.
  void SetArea(Vec2 origin, float density);
  void Handle(const SDL_Event& event);
  /// Turns text input on while a field has the caret, and keeps the input method's candidates beside it.
  void FollowCaret();
  void CancelTouches();

 private:
  Vec2 WindowSize() const;
  /// From points counted from the window's top left.
  Vec2 ToScreen(Vec2 point) const;
  void HandleButton(const SDL_Event& event);

  SDL_Window* _window;
  Vec2 _origin{0};
  float _density = 1;
  bool _pressed = false;
  std::optional<Vec2> _caret;
};

}  // namespace engine
