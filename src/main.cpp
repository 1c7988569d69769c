#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <thread>

#include <CLI/CLI.hpp>

#include "core/Game.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/base/ScopeGuard.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "platform/Application.h"
#include "platform/FileStore.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/SettingsStore.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/SingleInstance.h"

namespace {

using platform::App;
using platform::Application;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr const char* ICON = "Look/AppIcon.png";
/// How often a game in the background looks for links and finished work.
constexpr double BACKGROUND_POLL_SECONDS = 0.2;
/// A longer gap between frames is a suspended machine, not time that the player saw.
constexpr double LONGEST_FRAME_SECONDS = 1;

struct Options {
  std::filesystem::path Home;
  std::filesystem::path Settings;
  std::filesystem::path Content;
  std::optional<std::string> Server;
  std::optional<std::string> Language;
  std::vector<std::string> Overrides;
  bool Verbose = false;
  std::string Link;
};

/// Nothing if the arguments ask only for help or the version, which has then been printed.
std::optional<Options> ReadOptions(int count, char** arguments) {
  Options options;
  CLI::App line("A shelf puzzle: drag goods between shelves, and three of a kind clear.", "zandorell");
  line.set_version_flag("--version", fmt::format("{} {}", Application::NAME, Application::VERSION));
  line.add_option("--home", options.Home, "Keep all files here, not in the XDG folders")->type_name("DIR");
  line.add_option("--settings", options.Settings, "Read the settings from this file")->type_name("FILE");
  line.add_option("--set", options.Overrides, "Change one setting")->type_name("KEY=VALUE")->allow_extra_args(false);
  line.add_option("--server", options.Server, "Use this game server, not the built-in one")->type_name("URL");
  line.add_option("--language", options.Language, "Take this for the system's language")->type_name("CODE");
  line.add_option("--content", options.Content, "Read the built content from here")->type_name("DIR");
  line.add_flag("--verbose", options.Verbose, "Log more than warnings and errors");
  line.add_option("LINK", options.Link, "A link for the game to open");
  try {
    line.parse(count, arguments);
    return options;
  } catch (const CLI::Success& help) {
    line.exit(help);
    return {};
  }
}

void LoadSettings(const Options& options, const platform::Folders& folders) {
  platform::SettingsStore& settings = platform::Settings();
  if (!options.Settings.empty()) {
    settings.Load(options.Settings);
  } else if (std::filesystem::exists(folders.SettingsFile())) {
    settings.Load(folders.SettingsFile());
  }
  for (const std::string& assignment : options.Overrides) {
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("--set takes KEY=VALUE");
    const std::string text = assignment.substr(equals + 1);
    const auto value = platform::Json::parse(text, nullptr, false);
    settings.Set(assignment.substr(0, equals), value.is_discarded() ? platform::Json(text) : value);
  }
  if (options.Server) settings.Set(platform::SettingsStore::SERVER, *options.Server);
}

void TakeLinks(platform::SingleInstance& instance, engine::Window& window) {
  while (const std::optional<std::string> link = instance.Receive()) {
    window.Raise();
    if (!link->empty()) App().OnLink(*link);
  }
}

/// In the background the game stands still, as on a phone. Only a new size of the window gets a frame, for its layout.
void RunFrames(engine::Window& window, platform::Platform& platform, platform::SingleInstance& instance) {
  Clock::time_point last = Clock::now();
  while (!window.QuitRequested() && !App().IsQuitting()) {
    const Seconds frame(1.0 / std::max(App().TargetFrameRate, 1));
    const bool wasPaused = App().IsPaused();
    const engine::Vec2 size = engine::Screen::Size();
    window.PollEvents(wasPaused ? BACKGROUND_POLL_SECONDS : 0);
    // A game in the background, as one whose window is not the focused one, leaves the display to the desktop.
    window.AllowScreenSaver(!App().KeepScreenOn || App().IsPaused());
    TakeLinks(instance, window);

    const Clock::time_point now = Clock::now();
    const double passed = std::min(Seconds(now - std::exchange(last, now)).count(), LONGEST_FRAME_SECONDS);
    platform.Update(passed);
    if (!App().IsPaused() || engine::Screen::Size() != size) {
      engine::Engine::Step(static_cast<float>(wasPaused ? frame.count() : passed));
    }
    // A little early after drawing, so that the display's own pace decides when it is the same as ours.
    constexpr double HEAD_START = 0.95;
    const bool drew = !window.IsMinimized() && window.Draw();
    std::this_thread::sleep_until(now + frame * (drew ? HEAD_START : 1));
  }
}

bool playing = false;

/// When the display goes, as at a logout, its library calls exit in the middle of the game. Save, and leave before the
/// statics are destroyed under the threads that still use them.
void SaveOnAbruptExit() {
  if (!playing) return;
  App().OnQuit();
  platform::Prefs().Save();
  platform::Files().Finish();
  std::_Exit(EXIT_FAILURE);
}

int Play(const Options& options) {
  engine::Log::SetLevel(options.Verbose ? engine::Log::Level::Info : engine::Log::Level::Warning);
  const auto folders = options.Home.empty() ? platform::Folders::OfUser() : platform::Folders::Inside(options.Home);
  LoadSettings(options, folders);
  engine::Assets::SetRoot(platform::FindContent(options.Content));

  platform::SingleInstance instance(folders.Data);
  if (!instance.IsFirst()) {
    if (!instance.HandOver(options.Link)) throw std::runtime_error("The game is running already, and does not answer");
    std::cerr << "zandorell: The game is running already.\n";
    return EXIT_SUCCESS;
  }

  platform::Device() = platform::DescribeThisMachine();
  if (options.Language) platform::SetLocale(platform::Device(), *options.Language);
  engine::Window window({.Title = Application::NAME, .Icon = ICON});
  platform::Platform platform({.DataFolder = folders.Data, .CacheFolder = folders.Cache});
  App().LaunchLink = options.Link;
  App().HasBrowser = true;
  window.OnFocusChanged = [](bool focused) {
    engine::Audio::SetMuted(!focused);
    App().SetPaused(!focused);
  };
  engine::Audio::Open();

  const engine::ScopeGuard quit([] {
    playing = false;
    App().OnQuit();
    engine::Engine::Shutdown();
    engine::Audio::Close();
  });
  StartGame();
  playing = true;
  std::atexit(SaveOnAbruptExit);
  RunFrames(window, platform, instance);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
  const std::optional<Options> options = ReadOptions(argc, argv);
  return options ? Play(*options) : EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "zandorell: " << error.what() << '\n';
  return EXIT_FAILURE;
}
