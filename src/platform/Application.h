#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace platform {

/// The running program as the system sees it: its name, its life cycle, and the links that come in and go out.
class Application {
 public:
  static constexpr const char* IDENTIFIER = "com.vortela.zandorell";
  static constexpr const char* NAME = "Zandorell";
  static constexpr const char* VERSION = "1.0.0";
  static constexpr int VERSION_CODE = 1;

  /// True on going to the background, false on coming back.
  engine::Event<bool> OnPause;
  /// Raised once, while the game and the platform are still whole.
  engine::Event<> OnQuit;
  /// A link that reaches the running game.
  engine::Event<std::string> OnLink;
  /// The link that the game was started with, if any.
  std::string LaunchLink;
  /// The most frames a second that the window shows.
  int TargetFrameRate = 60;
  /// Keeps the display from dimming and locking while the game shows, as a game played by touch needs.
  bool KeepScreenOn = false;
  /// Whether OpenUrl reaches the desktop's browser. It is always journalled.
  bool HasBrowser = false;

  /// Hands an http, https or mailto address to the desktop. Any other is only journalled.
  void OpenUrl(std::string_view url);

  /// Ends the program after this frame.
  void Quit() { _quitting = true; }
  bool IsQuitting() const { return _quitting; }

  bool IsPaused() const { return _paused; }
  /// Raises OnPause if this is a change.
  void SetPaused(bool paused);

 private:
  bool _paused = false;
  bool _quitting = false;
};

Application& App();

}  // namespace platform
