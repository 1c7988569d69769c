/*
 * Turns SDL events into one finger, wheel turns, key presses and typed text for `Input` and
 * `Keyboard`. `Handle` sorts the events by type, while `HandleButton` and `ToScreen` settle which
 * clicks count and where they fall. `_pressed` ties each drag and release to a press that was
 * passed on. Positions depend on the origin and density from `SetArea`, so these must be current
 * before events are handled. `FollowCaret` converts the other way, from the game's area to the
 * window.
 */
#include "engine/render/WindowInput.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// SDL reports the first finger on a touch screen as the mouse too.
constexpr int MOUSE_FINGER = 0;

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {{SDLK_BACKSPACE, Key::Backspace},
                                                {SDLK_DELETE, Key::Delete},
                                                {SDLK_LEFT, Key::Left},
                                                {SDLK_RIGHT, Key::Right},
                                                {SDLK_UP, Key::Up},
                                                {SDLK_DOWN, Key::Down},
                                                {SDLK_HOME, Key::Home},
                                                {SDLK_END, Key::End},
                                                {SDLK_RETURN, Key::Enter},
                                                {SDLK_KP_ENTER, Key::Enter},
                                                {SDLK_TAB, Key::Tab},
                                                {SDLK_ESCAPE, Key::Escape},
                                                {SDLK_a, Key::A},
                                                {SDLK_c, Key::C},
                                                {SDLK_v, Key::V},
                                                {SDLK_x, Key::X},
                                                {SDLK_z, Key::Z}};

void PressKey(const SDL_Keysym& symbol) {
  for (const auto& [code, key] : KEYS) {
    if (code == symbol.sym) Keyboard::Press(key, (symbol.mod & KMOD_SHIFT) != 0, (symbol.mod & KMOD_CTRL) != 0);
  }
}

/// Copies a text that SDL has handed over, and frees it.
std::string TakeText(char* text) {
  std::string copy = text ? text : "";
  // SDL allocated the text, so `SDL_free` must release it, and only after the copy is made.
  SDL_free(text);
  return copy;
}

}  // namespace

WindowInput::WindowInput(SDL_Window* window) : _window(window) {
  // SDL 2 can begin with text input on. Turning it off matches the empty `_caret`, so that
  // `FollowCaret` starts it with the first caret.
  SDL_StopTextInput();
  Keyboard::UseClipboard([] { return TakeText(SDL_GetClipboardText()); },
                         [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

WindowInput::~WindowInput() { Keyboard::UseClipboard(nullptr, nullptr); }

void WindowInput::SetArea(Vec2 origin, float density) {
  _origin = origin;
  _density = density;
}

Vec2 WindowInput::WindowSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

Vec2 WindowInput::ToScreen(Vec2 point) const {
  // Flips the y axis to count from the bottom, and aims at the middle of the point. With a window
  // 600 points high, density 2 and origin (40, 0), the point (100, 20) becomes (100.5, 579.5),
  // then (201, 1159), and ends as (161, 1159).
  return Vec2(point.x + 0.5f, WindowSize().y - point.y - 0.5f) * _density - _origin;
}

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleButton(event); break;
    case SDL_MOUSEMOTION:
      if (_pressed) Input::MoveFinger(MOUSE_FINGER, ToScreen({event.motion.x, event.motion.y}));
      break;
    case SDL_MOUSEWHEEL:
      Input::TurnWheel(ToScreen({event.wheel.mouseX, event.wheel.mouseY}),
                       {event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_KEYDOWN: PressKey(event.key.keysym); break;
    case SDL_TEXTINPUT: Keyboard::Type(event.text.text); break;
    case SDL_TEXTEDITING: Keyboard::Compose(event.edit.text); break;
    case SDL_TEXTEDITING_EXT: Keyboard::Compose(TakeText(event.editExt.text)); break;
    default: break;
  }
}

void WindowInput::HandleButton(const SDL_Event& event) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // Drops a second press and a release without a press, which includes the release that follows
  // `CancelTouches`.
  if (event.button.button != SDL_BUTTON_LEFT || down == _pressed) return;
  const Vec2 position = ToScreen({event.button.x, event.button.y});
  // Only a press has to fall on the game's area. A release outside it must still get through, or
  // the finger would stay down.
  if (down && !Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(position)) return;
  _pressed = down;
  (down ? Input::PressFinger : Input::ReleaseFinger)(MOUSE_FINGER, position);
}

void WindowInput::CancelTouches() {
  _pressed = false;
  Input::CancelTouches();
}

void WindowInput::FollowCaret() {
  const std::optional<Vec2> caret = Keyboard::Caret();
  if (caret == _caret) return;
  if (caret) {
    // Undoes `ToScreen`: with the numbers there, a caret at (161, 1159) gives the point (100, 20)
    // again.
    const Vec2 point = (*caret + _origin) / _density;
    const SDL_Rect place{static_cast<int>(point.x), static_cast<int>(WindowSize().y - point.y), 1, 1};
    SDL_SetTextInputRect(&place);
  }
  if (!caret) SDL_StopTextInput();
  if (!_caret) SDL_StartTextInput();
  _caret = caret;
}

}  // namespace engine
