/*
 * Opens the game's window, passes its events on and presents what the renderer draws. `FitArea`
 * chooses the game's area within the window and shares it with `Screen` and the input; `DrawFrame`
 * fills what is left over. A caller alternates `PollEvents`, which records changes in `State`, and
 * `Draw`, which presents only when there is something new to show. The shot functions draw the
 * same scene and read the picture back instead.
 */
#include "engine/render/Window.h"

#include <fstream>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowInput.h"

namespace engine {
namespace {

// Width over height. Beyond these the game is framed.
constexpr float WIDEST = 3.f / 4;
constexpr float NARROWEST = 9.f / 21;
constexpr float DESIGN_SHAPE = 750.f / 1334;
constexpr int DESIGN_HEIGHT = 1334;
constexpr float SHARE_OF_DISPLAY = 0.88f;
constexpr int LEAST_WIDTH = 240, LEAST_HEIGHT = 420;
constexpr int ICON_SIZE = 128;

/// One band of the frame round the game's area, from the outside in.
struct FrameBand {
  float Points;
  Color Fill;
};
// Each band is measured from the game's edge and painted over the one before it, so only the
// difference shows: 14 less 10 leaves 4 points of the second colour. The first is wide enough to
// fill the rest.
constexpr FrameBand FRAME[] = {{10000, {0.09f, 0.13f, 0.22f}},
                               {14, {0.07f, 0.10f, 0.17f}},
                               {10, {0.42f, 0.24f, 0.09f}},
                               {8, {0.88f, 0.64f, 0.36f}},
                               {2, {0.42f, 0.24f, 0.09f}}};

/// The renderer of the open window, or of the last shot.
Renderer* currentRenderer = nullptr;

/// A context and the renderer that draws in it.
struct Surface {
  Surface(GlContext::Target target, const WindowOptions& options)
      : Context(target, options.Title, std::max(options.Width, LEAST_WIDTH), std::max(options.Height, LEAST_HEIGHT)) {
    currentRenderer = &Drawing;
  }
  ~Surface() { currentRenderer = nullptr; }

  // Declared before `Drawing`, so the renderer is destroyed while its context still exists.
  GlContext Context;
  Renderer Drawing;
};

glm::ivec2 StartSize(const WindowOptions& options) {
  // Both lengths must be given; otherwise both are worked out from the display.
  if (options.Width > 0 && options.Height > 0) return {options.Width, options.Height};
  // The preset height serves when SDL cannot tell the display's bounds. With 1000 usable points
  // the window is about 495 by 880.
  SDL_Rect display{0, 0, 0, DESIGN_HEIGHT};
  SDL_GetDisplayUsableBounds(0, &display);
  const float height = static_cast<float>(display.h) * SHARE_OF_DISPLAY;
  return Vec2(height * DESIGN_SHAPE, height);
}

void SetIcon(SDL_Window* window, const std::string& key) {
  const SpriteRef sprite = key.empty() ? nullptr : Sprite::Load(key);
  if (!sprite || !sprite->Texture) return;
  const Bitmap page = sprite->Texture->ReadPixels();
  const Vec2 pageSize(page.Width, page.Height);
  // Turns the 0 to 1 coordinates back into texels. Rounding matters, since a product such as
  // 255.99 would otherwise be cut down to 255.
  const glm::ivec2 start = glm::round(sprite->Uv.Min() * pageSize), size = glm::round(sprite->Uv.Size() * pageSize);
  const int side = std::max(size.x, size.y);
  Bitmap square(side, side);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Centres the picture on a square, so that resizing keeps its proportions: one of 100 by 60
      // starts 20 rows down.
      square.At(x + (side - size.x) / 2, y + (side - size.y) / 2) = page.At(start.x + x, start.y + y);
    }
  }
  const std::string png = square.Resized(ICON_SIZE, ICON_SIZE).EncodePng();
  SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), SDL_TRUE);
  SDL_SetWindowIcon(window, icon);
  // SDL has made its own copy of the icon by now.
  SDL_FreeSurface(icon);
}

}  // namespace

struct Window::State : Surface {
  explicit State(const WindowOptions& options)
      : Surface(GlContext::Target::Display, options), Input(Context.SdlWindow()) {}

  void FitArea();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void DrawFrame() const;

  WindowInput Input;
  /// Of the game's area, in the window's pixels.
  glm::ivec2 Origin{0};
  float Density = 1;
  // Asks `Draw` to present even if the scene has not changed; `Draw` clears it.
  bool MustPresent = true;
  bool Quit = false;
  bool Focused = true;
};

// Takes the largest centred area whose shape lies between `NARROWEST` and `WIDEST`. A drawable of
// 1600 by 1200 gives 900 by 1200 at (350, 0); one of 400 by 1200 gives 400 by 933 at (0, 133). At
// most one axis shrinks, which `DrawFrame` relies on. It must run again whenever the drawable's
// size or density changes.
void Window::State::FitArea() {
  glm::ivec2 pixels, points;
  SDL_GL_GetDrawableSize(Context.SdlWindow(), &pixels.x, &pixels.y);
  SDL_GetWindowSize(Context.SdlWindow(), &points.x, &points.y);
  const Vec2 whole = pixels;
  const glm::ivec2 area = glm::round(glm::min(whole, Vec2(whole.y * WIDEST, whole.x / NARROWEST)));
  Origin = (pixels - area) / 2;
  // Pixels per point, such as 2 on a display that doubles them. `max` avoids a division by zero.
  Density = whole.y / static_cast<float>(std::max(points.y, 1));
  Screen::SetSize(area.x, area.y);
  Input.SetArea(Origin, Density);
  MustPresent = true;
}

void Window::State::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    // SDL sends this for sizes set by the program as well as by the user. A move to another
    // display can change the density.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: FitArea(); break;
    // The window's contents may be lost, though the scene is the same.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED: MustPresent = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      Focused = false;
      // The release may go to another window and never arrive here.
      Input.CancelTouches();
      break;
    default: break;
  }
}

void Window::State::DrawFrame() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(Context.SdlWindow(), &pixels.x, &pixels.y);
  const glm::ivec2 area = Screen::Size();
  if (pixels == area) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glEnable(GL_SCISSOR_TEST);
  // The game is framed either at its sides or above and below it.
  const int axis = pixels.x > area.x ? 0 : 1;
  for (const FrameBand& band : FRAME) {
    glm::ivec2 size = pixels, before(0), after(0);
    // Points become pixels: at a density of 2, a band of 14 is 28 wide. With the area from 350 to
    // 1250, its two parts start at 322 and 1250.
    size[axis] = static_cast<int>(band.Points * Density);
    before[axis] = Origin[axis] - size[axis];
    after[axis] = Origin[axis] + area[axis];
    glClearColor(band.Fill.R, band.Fill.G, band.Fill.B, 1);
    for (const glm::ivec2 start : {before, after}) {
      glScissor(start.x, start.y, size.x, size.y);
      glClear(GL_COLOR_BUFFER_BIT);
    }
  }
  // Left on, the last band's rectangle would clip whatever is drawn to the window next.
  glDisable(GL_SCISSOR_TEST);
}

// The window gets its size, place and icon before it is shown, so that it does not jump about in
// view. `FitArea` comes last because it reads the size that SDL really gave.
Window::Window(const WindowOptions& options) : _state(std::make_unique<State>(options)) {
  SDL_Window* window = _state->Context.SdlWindow();
  const glm::ivec2 size = StartSize(options);
  SDL_SetWindowMinimumSize(window, LEAST_WIDTH, LEAST_HEIGHT);
  SDL_SetWindowSize(window, size.x, size.y);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SetIcon(window, options.Icon);
  SDL_GL_SetSwapInterval(1);
  SDL_ShowWindow(window);
  _state->FitArea();
}

// Defined here because `State` is complete only in this file.
Window::~Window() = default;

void Window::PollEvents(double waitSeconds) {
  _state->Input.FollowCaret();
  const bool wasFocused = _state->Focused;
  SDL_Event event;
  // Waits for the first event only, then empties the queue without waiting. 0.016 seconds becomes
  // 16 ms. A negative time is raised to 0, since SDL takes -1 as no limit.
  for (bool more = SDL_WaitEventTimeout(&event, static_cast<int>(std::max(waitSeconds, 0.0) * 1000)); more;
       more = SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) _state->Quit = true;
    if (event.type == SDL_WINDOWEVENT) _state->HandleWindowEvent(event.window);
    _state->Input.Handle(event);
  }
  // Compared once the queue is empty, so focus that is lost and regained within one call is not
  // reported.
  if (_state->Focused != wasFocused && OnFocusChanged) OnFocusChanged(_state->Focused);
}

bool Window::Draw() {
  if (IsMinimized()) return false;
  // `DrawScene` stands first so that it runs even when `MustPresent` is already set.
  if (!_state->Drawing.DrawScene() && !_state->MustPresent) return false;
  _state->MustPresent = false;
  // Repainted for each presented picture, because the back buffer's contents are undefined after a
  // swap.
  _state->DrawFrame();
  _state->Drawing.Picture().CopyToWindow(_state->Origin.x, _state->Origin.y);
  SDL_GL_SwapWindow(_state->Context.SdlWindow());
  return true;
}

int Window::DrawCalls() const { return _state->Drawing.DrawCalls(); }

void Window::Raise() {
  if (IsMinimized()) SDL_RestoreWindow(_state->Context.SdlWindow());
  SDL_RaiseWindow(_state->Context.SdlWindow());
}

void Window::AllowScreenSaver(bool isAllowed) {
  if (isAllowed == static_cast<bool>(SDL_IsScreenSaverEnabled())) return;
  isAllowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

bool Window::QuitRequested() const { return _state->Quit; }

bool Window::IsMinimized() const {
  return (SDL_GetWindowFlags(_state->Context.SdlWindow()) & SDL_WINDOW_MINIMIZED) != 0;
}

Renderer& ShotRenderer() {
  // It stays until the process ends: by the time statics are destroyed, the graphics driver may be gone.
  static Surface* offscreen = nullptr;
  if (!currentRenderer && !offscreen) offscreen = new Surface(GlContext::Target::Offscreen, {});
  return *currentRenderer;
}

// Reads the renderer's picture and not the window, so the frame bands are not in it.
Bitmap TakeShot() {
  ShotRenderer().DrawScene();
  return ShotRenderer().Picture().Read();
}

void SaveShot(const std::filesystem::path& file) {
  const std::string png = TakeShot().EncodePng();
  std::ofstream out(file, std::ios::binary);
  // `flush` brings out a write error, such as a full disk, while it can still be reported. A file
  // that could not be opened fails here too.
  if (png.empty() || !(out << png).flush()) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace engine
