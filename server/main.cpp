// zandorell-server: the game's local server as a program of its own.

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include <CLI/CLI.hpp>

#include "server/Bonuses.h"
#include "server/LocalServer.h"

namespace {

constexpr int DEFAULT_PORT = 8750;

/// Where the game keeps the server that it runs for itself, so that `bonus` works for that one too.
std::filesystem::path DefaultDataFolder() {
  // An XDG_DATA_HOME that is set but empty counts as unset. Without HOME as well, the path starts
  // at the working directory.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const auto base = dataHome && *dataHome ? dataHome : std::filesystem::path(home ? home : ".") / ".local/share";
  return base / "zandorell/server";
}

// Splits at the first equals sign, so COINS=100 becomes the type COINS with the count 100.
// COINS=10x throws, because the number stops at the x and not at the end of the text. The type
// itself is not checked here.
server::BonusReward ParseReward(const std::string& text) {
  const size_t equals = text.find('=');
  if (equals != std::string::npos) {
    server::BonusReward reward{text.substr(0, equals)};
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + equals + 1, end, reward.Count).ptr == end) return reward;
  }
  throw std::invalid_argument(text + " is not TYPE=COUNT");
}

void PrintNewBonus(const server::Options& options, const std::vector<std::string>& rewardTexts) {
  std::vector<server::BonusReward> rewards;
  rewards.reserve(rewardTexts.size());
  // All texts are parsed before the context is built, so a malformed one ends the command before
  // any bonus is created.
  for (const std::string& text : rewardTexts) rewards.push_back(ParseReward(text));
  server::Context context(options);
  server::Bonuses bonuses(context);
  // This path never runs AddBonusRoutes, so it has to create the tables itself in case no server
  // has used the folder yet.
  bonuses.CreateTables();
  const std::string token = bonuses.Create(rewards);
  std::cout << "vortela://bonus/b/" << token << '\n';
}

void ServeUntilSignalled(const server::Options& options) {
  // Blocked before the server's threads start, so that only this thread receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // sigwait needs the signals blocked as well. Otherwise their default action would end the
  // process without running the destructor of localServer.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const server::LocalServer localServer(options);
  // The flush matters: this thread blocks next, and a piped output could keep the line in its
  // buffer until the program ends.
  std::cout << "Listening on " << localServer.Origin() << "/api/" << std::endl;
  int signal = 0;
  // Returns on the first SIGINT or SIGTERM. The function then ends, which destroys localServer,
  // and main reports success.
  sigwait(&signals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
  // The defaults must be in place before the options are added, because capture_default_str copies
  // the current values into the help text.
  server::Options options{.DataFolder = DefaultDataFolder(), .Port = DEFAULT_PORT};
  std::string noticeFile;
  std::vector<std::string> rewards;

  CLI::App app("The server of Zandorell. Its sign-in is no real login: anybody can sign in under any name.");
  app.add_option("--data", options.DataFolder, "Folder of the database")->capture_default_str();
  app.add_option("--host", options.Host, "Address to listen on")->capture_default_str();
  app.add_option("--port", options.Port, "Port to listen on; 0 takes a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--update-notice", noticeFile, "JSON file with a notice that games show at start")
      ->check(CLI::ExistingFile);
  app.add_option("--feedback-api-key", options.FeedbackApiKey, "The games' setting feedback_api_key");
  app.add_option("--feedback-md5-key", options.FeedbackMd5Key, "The games' setting feedback_md5_key");
  // The fallthrough lets the main options follow the subcommand too, as in bonus COINS=100 --data
  // folder.
  CLI::App* bonus =
      app.add_subcommand("bonus", "Create a bonus token that pays once, and print its link")->fallthrough();
  bonus->add_option("rewards", rewards, "Such as COINS=100 HINT=2, or CLASSIC=30 for a jump to level 30")->required();
  // On a parse error or --help this macro returns from main with the exit code of CLI11, so
  // nothing below it runs.
  CLI11_PARSE(app, argc, argv);

  try {
    if (!noticeFile.empty()) {
      std::ifstream file(noticeFile);
      options.UpdateNotice.assign(std::istreambuf_iterator<char>(file), {});
    }
    if (bonus->parsed()) {
      PrintNewBonus(options, rewards);
    } else {
      ServeUntilSignalled(options);
    }
  } catch (const std::exception& error) {
    std::cerr << "zandorell-server: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
