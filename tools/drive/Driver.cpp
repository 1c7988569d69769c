/*
 * Runs the game in one process on virtual time. The constructor applies the options and brings up
 * the platform, and Start then launches the game. From there on time passes through Frame, which
 * the waits and touches call in loops; only Away moves the clock by a jump of its own. Script
 * lines go to Command::Run, whose commands call back into these methods.
 */
#include "drive/Driver.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "core/Game.h"
#include "drive/Command.h"
#include "drive/social/SocialHost.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "platform/Application.h"
#include "platform/CallJournal.h"
#include "platform/RandomSource.h"
#include "platform/SettingsStore.h"
#include "platform/WallClock.h"
#include "platform/desktop/Desktop.h"

namespace drive {
namespace {

constexpr int FINGER = 0;

// Rounds up to whole frames: 0.02 s is 1.2 frames and gives 2, while 0 s gives none.
int FramesIn(double seconds) {
  constexpr double LONGEST = 1e6;
  if (seconds < 0 || seconds > LONGEST) throw UsageError("The time is out of range");
  // Without it, a time meant as whole frames would cost one more whenever the division lands a
  // hair above the integer.
  constexpr double TOLERANCE = 1e-6;
  return static_cast<int>(std::ceil(seconds / Driver::FRAME_SECONDS - TOLERANCE));
}

void SetScreenSize(const std::string& size) {
  constexpr int SMALLEST = 64;
  constexpr int LARGEST = 8192;
  int width = 0;
  int height = 0;
  char more = 0;
  // The %c catches trailing text: "800x600px" converts three items instead of two and is refused.
  if (std::sscanf(size.c_str(), "%5dx%5d%c", &width, &height, &more) != 2 || std::min(width, height) < SMALLEST ||
      std::max(width, height) > LARGEST) {
    throw std::invalid_argument(fmt::format("--size: {} is not WxH with sides of {} to {}", size, SMALLEST, LARGEST));
  }
  engine::Screen::SetSize(width, height);
}

void SetClock(const Options& options) {
  platform::Clock().SetZone(options.Zone);
  std::tm fields{};
  const char* end = strptime(options.Now.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  // Kept before timegm, which normalises the fields in place, so that the two days can be compared
  // below.
  const int day = fields.tm_mday;
  const std::time_t local = timegm(&fields);
  // timegm turns the 30th of February into a day of March.
  if (!end || *end || fields.tm_mday != day) {
    throw std::invalid_argument(fmt::format("--now: {} is not a time such as 2026-03-02T19:00:00", options.Now));
  }
  // A UnixNow from the options wins, as when Lives continues from an earlier run. Now must parse
  // even then.
  platform::Clock().Freeze(options.UnixNow.value_or(platform::Clock().LocalToUnix(local)));
}

void LoadSettings(const Options& options, const platform::Folders& folders) {
  platform::SettingsStore& settings = platform::Settings();
  // Loaded first, so that the seed and the server from the options replace what an earlier run
  // stored.
  if (std::filesystem::exists(folders.SettingsFile())) settings.Load(folders.SettingsFile());
  settings.Set("server_seed", uint64_t{options.Seed});
  if (!options.Server.empty() && options.Server != "off") settings.Set(platform::SettingsStore::SERVER, options.Server);
}

}  // namespace

Driver::Driver(const Options& options)
    : _hostsSocial(options.Social), _hasOwnServer(options.Server.empty() || options.Server == "off") {
  SetScreenSize(options.Size);
  SetClock(options);
  engine::Assets::SetRoot(platform::FindContent(options.Content));
  platform::Random().Seed(options.Seed);
  platform::SetLocale(platform::Device(), options.Language);
  platform::Journal().Enabled = true;

  // A temporary home is held by a member, so it lasts as long as the driver does.
  const auto folders = platform::Folders::Inside(options.Home.empty() ? _temporaryHome.emplace().Path() : options.Home);
  LoadSettings(options, folders);
  _platform.emplace(platform::PlatformOptions{folders.Data, folders.Cache, /*Lockstep=*/!options.Threads});

  engine::Audio::OnPlayed.Add(
      [](const engine::Sound& sound) { platform::Journal().Record(platform::CallKind::Sound, sound.Key); });
  Network.Dead = options.Server == "off";
  platform::Http().Intercept = [this](const platform::HttpRequest& request) { return Network.Intercept(request); };
}

Driver::~Driver() {
  // The game quits and the engine shuts down while the platform still stands. The platform goes
  // last, ahead of the temporary home that it may be using.
  platform::App().OnQuit();
  engine::Engine::Shutdown();
  _platform.reset();
}

Json Driver::Do(std::string_view line) { return Command::Run(*this, line); }

Json Driver::Answer(std::string_view line) {
  try {
    Json answer{{"ok", true}};
    answer.update(Do(line));
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

void Driver::Start() {
  // The flag is set before the launch, so a start that throws cannot be tried again.
  if (std::exchange(_started, true)) throw std::runtime_error("The game has started already");
  StartGame();
  if (_hostsSocial) SocialHost::Install();
  Frame();
}

void Driver::Frame() {
  // The clock moves first, so that the platform and the engine both work at the new time in this
  // frame.
  platform::Clock().Advance(FRAME_SECONDS);
  _platform->Update(FRAME_SECONDS);
  engine::Engine::Step(FRAME_SECONDS);
  _platform->Settle();
}

void Driver::Wait(double seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last one. With 0 seconds it
  // is tested once and no frame runs.
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames == 0) return false;
    Frame();
  }
  return true;
}

void Driver::Away(double seconds) {
  constexpr double LONGEST = 1e10;
  // Negative times pass, which sets the wall clock back.
  if (std::abs(seconds) > LONGEST) throw UsageError("The time is out of range");
  engine::Input::CancelTouches();
  platform::App().SetPaused(true);
  _platform->Settle();
  // The clock jumps while the game is paused, so the absence is not played frame by frame; only
  // one frame follows the return.
  platform::Clock().Advance(seconds);
  platform::App().SetPaused(false);
  Frame();
}

void Driver::Tap(engine::Vec2 point) { Drag(point, point, 0); }

void Driver::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
  // A drag between two different points gets at least one move, even in 0 seconds. One of 0.05 s
  // makes three, to a third, two thirds and the whole of the way. A tap makes none: it presses,
  // runs a frame and releases.
  const int frames = std::max(FramesIn(seconds), from == to ? 0 : 1);
  engine::Input::PressFinger(FINGER, from);
  Frame();
  for (int frame = 1; frame <= frames; ++frame) {
    engine::Input::MoveFinger(FINGER, engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Frame();
  }
  engine::Input::ReleaseFinger(FINGER, to);
  // Rounding may leave a last tiny move, which takes a frame of its own before the release.
  RunUntil(engine::Input::IsDrained);
}

}  // namespace drive
