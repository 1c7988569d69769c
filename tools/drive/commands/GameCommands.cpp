// The commands that start the game, let time pass and tell how things stand.

#include <fmt/format.h>

#include "backend/data/BaseSyncDataManager.h"
#include "core/Managers.h"
#include "drive/Command.h"
#include "drive/GameState.h"
#include "drive/Target.h"
#include "engine/base/Log.h"
#include "platform/FileStore.h"

namespace drive {
namespace {

const Command START("start", [](Driver& driver, Arguments&) { driver.Start(); });

const Command WAIT("wait SECONDS", [](Driver& driver, Arguments& in) { driver.Wait(in.Number()); });

// Runs the game until the target's activity is as asked: true for `until`, false for `gone`. The
// target is looked up anew at each check, so its object may come, go or be replaced meanwhile.
void WaitForTarget(Driver& driver, Arguments& in, bool active) {
  const std::string target = in.Word();
  const double seconds = in.Number(Driver::DEFAULT_PATIENCE_SECONDS);
  if (driver.RunUntil([&] { return static_cast<bool>(FindTarget(target)) == active; }, seconds)) return;
  throw std::runtime_error(fmt::format("{} is {} active after {} s", target, active ? "not" : "still", seconds));
}

const Command UNTIL("until TARGET [SECONDS]", [](Driver& driver, Arguments& in) { WaitForTarget(driver, in, true); });

const Command GONE("gone TARGET [SECONDS]", [](Driver& driver, Arguments& in) { WaitForTarget(driver, in, false); });

const Command READY("ready", [](Driver& driver, Arguments&) {
  // Enough for a start on a dead network, whose requests run into their time-outs one after the other.
  constexpr double PATIENCE_SECONDS = 120;
  if (!driver.IsStarted()) throw std::runtime_error("The game has not been started");
  // Gives what earlier commands set going one frame before IsReady is first asked.
  driver.Frame();
  if (!driver.RunUntil(IsReady, PATIENCE_SECONDS)) throw std::runtime_error("The game did not get ready");
});

const Command SYNC("sync KEY JSON", [](Driver& driver, Arguments& in) {
  const std::string key = in.Word();
  // A running game takes the value through its manager. Before the start it goes into the stored
  // file: one key is set in the data, and all of it is written back, so that the other keys are
  // kept.
  if (driver.IsStarted()) return Managers::SyncData->SetValue(key, in.Value());
  Json data = SyncData();
  data[key] = in.Value();
  platform::Files().Write(BaseSyncDataManager::DATA_FILE_NAME, data.dump());
});

const Command STATE("state", [](Driver&, Arguments&) { return DescribeGame(); });

// The list is wrapped in an object, so that `expect` can reach it with the pointer /problems.
const Command PROBLEMS("problems", [](Driver&, Arguments&) { return Json{{"problems", engine::Problems::All()}}; });

}  // namespace
}  // namespace drive
