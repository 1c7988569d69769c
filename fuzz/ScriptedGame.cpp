/*
 * Plays driver scripts against a game and a server that share one process and one home folder. The
 * constructor runs the stage and keeps a copy of the home it leaves; Play puts that copy back and
 * runs a script in a child process. Run writes the script's files, opens the driver if there is
 * none yet, and then does the lines in order. Requests that the game makes meanwhile come through
 * a hook to Answer, which starts the server when one first needs it.
 */
#include "fuzz/ScriptedGame.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "engine/text/TextLayout.h"
#include "fuzz/ChildProcess.h"
#include "fuzz/Lines.h"
#include "fuzz/Target.h"
#include "platform/WallClock.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SERVER_ORIGIN = "http://127.0.0.1:0";
constexpr std::string_view FILE_COMMAND = "file";

/// How each line that carries data begins, and the number of words before the data.
const std::map<std::string_view, int> DATA_LINES{
    {"file ", 2}, {"pref ", 2},   {"sync ", 2},  {"remote ", 2},
    {"link ", 1}, {"native ", 3}, {"serve ", 4}, {"standin cloud push ", 3}};

/// No data may make one of these fail.
const std::set<std::string, std::less<>> SURE_COMMANDS{"start", "ready", "wait", "away", "native", "monkey"};

void CopyFolder(const fs::path& from, const fs::path& to) {
  // Files that an earlier script added must go, and fs::copy without an overwrite option fails on
  // a file that exists.
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

/// Pango sorts fonts on threads of its own. A copy of the process would wait for them for ever.
void SettleFonts() {
  constexpr std::chrono::seconds PATIENCE{1};
  engine::TextLayout::Measure("A", {}, std::nullopt);
  std::this_thread::sleep_for(PATIENCE);
}

server::Request Convert(const platform::HttpRequest& from) {
  server::Request request{.Method = from.Method, .Target = from.Url.substr(SERVER_ORIGIN.size()), .Body = from.Body};
  for (auto [name, value] : from.Headers) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    request.Headers[name] = value;
  }
  for (const platform::FormPart& part : from.Form) request.Form[part.Name] = part.Content;
  return request;
}

}  // namespace

ScriptedGame::ScriptedGame(std::string_view stage) {
  if (!stage.empty() && !Run(SplitLines(stage))) Fail("the stage cannot be set");
  // A database must not be open across a fork.
  _server.reset();
  CopyFolder(_home.Path(), _stagedHome.Path());
  SettleFonts();
}

bool ScriptedGame::Play(std::string_view script) {
  CopyFolder(_stagedHome.Path(), _home.Path());
  return RunInChildProcess([&] {
    const bool succeeded = Run(SplitLines(script));
    _driver.reset();
    return succeeded;
  });
}

std::string ScriptedGame::Mutate(Mutator& mutator, std::string_view script) {
  return mutator.Lines(script, [](std::string_view line) -> std::optional<int> {
    // No start is the beginning of another, so the order of the map does not matter. The line
    // "file a.json {}" keeps two words and leaves "{}" to be changed.
    for (const auto& [start, words] : DATA_LINES) {
      if (line.starts_with(start)) return words;
    }
    return std::nullopt;
  });
}

bool ScriptedGame::Run(const std::vector<std::string>& lines) {
  for (std::string_view line : lines) {
    if (TakeWord(line) != FILE_COMMAND) continue;
    const std::string name = TakeWord(line);
    std::ofstream(_home.Path() / name) << Deepened(std::string(line));
  }
  // After a stage the driver is already open, so the files above were written under it. Without a
  // stage they are in place before it opens.
  if (!_driver) OpenDriver();
  bool succeeded = true;
  // A failed line does not stop the script: &= still runs the lines after it.
  for (const std::string& line : lines) succeeded &= Do(Deepened(line));
  return succeeded;
}

bool ScriptedGame::Do(const std::string& line) {
  std::string_view rest = line;
  const std::string command = TakeWord(rest);
  if (command == FILE_COMMAND) return true;
  try {
    _driver->Do(line);
    return true;
  } catch (const std::exception& error) {
    const std::string failure = fmt::format("`{:.80}` failed: {}", line, error.what());
    if (SURE_COMMANDS.contains(command)) Fail(failure);
    fmt::print(stderr, "{:.200}\n", failure);
    return false;
  }
}

void ScriptedGame::OpenDriver() {
  const drive::Options options{.Home = _home.Path(), .Server = fmt::format("{}/api/", SERVER_ORIGIN), .Social = true};
  _driver.emplace(options);
  platform::Http().Intercept = [this, &network = _driver->Network](const platform::HttpRequest& request) {
    platform::HttpClient::Interference interference = network.Intercept(request);
    // An answer from the driver's own network goes first; the server is asked only when there is
    // none.
    if (!interference.Answer) interference.Answer = Answer(request);
    return interference;
  };
}

platform::HttpResponse ScriptedGame::Answer(const platform::HttpRequest& request) {
  if (!request.Url.starts_with(SERVER_ORIGIN)) return {.Error = "No such host"};
  if (!_server) {
    const auto now = [] { return platform::Clock().UnixSeconds(); };
    // The counter is copied into the child. If the stage started a server with seed 1, the child's
    // first one gets seed 2 and does not repeat the secrets already in the staged database.
    _server.emplace(server::Options{.DataFolder = _home.Path() / "server", .Now = now, .Seed = ++_serverStarts});
  }
  const server::Response response = _server->Handle(Convert(request));
  return {.Status = static_cast<int>(response.Code), .Body = response.Body};
}

}  // namespace fuzz
