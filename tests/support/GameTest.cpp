/*
 * Runs a test's commands through one driver, made on first use so that options changed before then
 * still count. Do() feeds it a script line by line and throws at the first failure, which ends the
 * test; Until() and Calls() use the same driver. EarlierRun() must find no driver yet, since the
 * earlier run brings its own.
 */
#include "tests/support/GameTest.h"

#include <sstream>

#include <fmt/format.h>

drive::Driver& GameTest::Driver() {
  if (!_driver) {
    _ownDriver = std::make_unique<drive::Driver>(Options());
    _driver = _ownDriver.get();
  }
  return *_driver;
}

GameTest::Json GameTest::Do(std::string_view commands) {
  Json answer;
  std::istringstream lines{std::string(commands)};
  for (std::string line; std::getline(lines, line);) {
    const std::string_view command = drive::StripComment(line);
    if (command.empty()) continue;
    answer = Try(command);
    if (answer["ok"] != true) throw std::runtime_error(fmt::format("`{}`: {}", command, answer.value("error", "")));
  }
  return answer;
}

void GameTest::Until(const std::function<bool()>& condition, double seconds) {
  if (!Driver().RunUntil(condition, seconds)) throw std::runtime_error(fmt::format("Not so after {} s", seconds));
}

std::vector<GameTest::Json> GameTest::Calls(std::string_view kind, std::string_view name) {
  const Json answer = Do("calls");
  // Kept across queries and filtered in a copy, so that asking for one kind loses nothing of
  // another.
  for (const Json& call : answer.at("calls")) _calls.push_back(call);
  std::vector<Json> found = _calls;
  std::erase_if(found, [&](const Json& call) {
    return call.value("kind", "") != kind || call.value("name", "").find(name) == std::string::npos;
  });
  return found;
}

void GameTest::ForgetCalls() {
  // Takes in what has gathered since the last query, which would otherwise turn up in the next
  // Calls().
  Do("calls");
  _calls.clear();
}

void GameTest::EarlierRun(const std::function<void()>& earlier) {
  if (_driver) throw std::logic_error("EarlierRun must come before the first command");
  const bool succeeded = _lives.LiveOne([&](drive::Driver& driver) {
    _driver = &driver;
    earlier();
    return !HasFailure();
  });
  if (!succeeded) throw std::runtime_error("The earlier run failed");
}
