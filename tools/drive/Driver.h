#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "drive/Arguments.h"
#include "drive/Options.h"
#include "drive/ScriptedNetwork.h"
#include "engine/base/Math.h"
#include "platform/Platform.h"
#include "platform/desktop/TemporaryFolder.h"

namespace drive {

/// The whole game without a window, on virtual time. There is one in a process, since the game starts only once.
/// Points are pixels from the bottom left, as in the engine; only scripts count from the top.
class Driver {
 public:
  static constexpr double FRAME_SECONDS = 1.0 / 60;
  static constexpr double DEFAULT_PATIENCE_SECONDS = 30;

  /// Brings up the platform, not yet the game. Throws on a bad option.
  explicit Driver(const Options& options);
  /// Quits as the player would.
  ~Driver();

  /// Runs one command and gives the members of its answer. Throws if it fails.
  Json Do(std::string_view line);
  /// The same as a script sees it: with "ok", and "error" in place of an exception.
  Json Answer(std::string_view line);

  void Start();
  bool IsStarted() const { return _started; }
  /// Whether the game runs the server inside itself, for want of an address.
  bool HasOwnServer() const { return _hasOwnServer; }

  void Frame();
  void Wait(double seconds);
  /// Runs frames until `condition` holds, and says whether it did in time.
  bool RunUntil(const std::function<bool()>& condition, double seconds = DEFAULT_PATIENCE_SECONDS);
  /// Goes to the background, moves the wall clock and comes back.
  void Away(double seconds);

  /// A real touch, whatever lies there.
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);

  ScriptedNetwork Network;

 private:
  std::optional<platform::TemporaryFolder> _temporaryHome;
  std::optional<platform::Platform> _platform;
  bool _hostsSocial;
  bool _hasOwnServer;
  bool _started = false;
};

}  // namespace drive
