// The commands for long runs: playing on through whatever comes, on a bad network, and weighing the process.

#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "drive/Command.h"
#include "drive/player/Wayfinder.h"
#include "engine/scene/Scene.h"
#include "platform/CallJournal.h"

namespace drive {
namespace {

const Command PROCEED("proceed level|home", [](Driver& driver, Arguments& in) {
  const std::string goal = in.Word();
  // The goal is checked before a Wayfinder exists, so a misspelt one fails without a move being
  // played.
  if (goal != "level" && goal != "home") throw UsageError("Unknown goal");
  Wayfinder player(driver);
  player.Proceed(goal == "home" ? Wayfinder::Goal::Home : Wayfinder::Goal::Level);
  return Json{{"met", player.Met}};
});

const Command WIN("win [LEVELS]", [](Driver& driver, Arguments& in) {
  Wayfinder player(driver);
  // One player wins all the levels, so `met` and `lost` cover the whole command. A count of zero
  // or less plays nothing and still answers.
  for (int left = in.Integer(1); left > 0; --left) player.WinLevel();
  return Json{{"met", player.Met}, {"lost", player.Losses}};
});

// The inner answer is nested, and its `ok` is not looked at here. A command that answers with a
// failure thus does not make `try` itself fail.
const Command TRY("try COMMAND", [](Driver& driver, Arguments& in) {
  return Json{{"answer", driver.Answer(in.Rest())}};
});

const Command NETWORK("network fine|absent|slow SECONDS|garbage [PERCENT]", [](Driver& driver, Arguments& in) {
  const std::string mode = in.Word();
  if (mode != "fine" && mode != "absent" && mode != "slow" && mode != "garbage") throw UsageError("Unknown mode");
  // All three settings are written each time, so modes replace one another: `slow 2` followed by
  // `garbage 50` leaves no lag.
  driver.Network.Dead = mode == "absent";
  driver.Network.LagSeconds = mode == "slow" ? in.Number() : 0;
  driver.Network.GarbagePercent = mode == "garbage" ? in.Integer(100) : 0;
});

const Command JOURNAL("journal on|off",
                      [](Driver&, Arguments& in) { platform::Journal().Enabled = in.Word() == "on"; });

const Command MEMORY("memory", [](Driver&, Arguments&) {
  // Hands freed heap memory back to the system first, so that it weighs less on the resident
  // figure.
  malloc_trim(0);
  const struct mallinfo2 heap = mallinfo2();
  size_t mappedPages = 0, residentPages = 0;
  // The file counts in pages, and the resident count is its second number. With pages of 4096
  // bytes, 2500 of them give 10240000 bytes.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return Json{{"objects", engine::Scene::ObjectCount()},
              {"heap", heap.uordblks + heap.hblkhd},
              {"resident", residentPages * getpagesize()}};
});

}  // namespace
}  // namespace drive
