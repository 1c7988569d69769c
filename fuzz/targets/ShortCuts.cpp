// Driver commands for the seeds alone. Playing a level by touches would take too long for one input.

#include "core/scenes/ZezozUdozuDivovar.h"
#include "drive/Command.h"
#include "engine/render/Bitmap.h"
#include "level/GameController.h"
#include "platform/FileStore.h"

namespace fuzz {
namespace {

using drive::Arguments;
using drive::Command;
using drive::Driver;

const Command ENTER("enter", [](Driver&, Arguments&) { ZezozUdozuDivovar::EnterGameScene(); });
const Command WIN("cheat-win", [](Driver&, Arguments&) { GameController::Current->CheatWin(); });
const Command LOSE("cheat-lose", [](Driver&, Arguments&) { GameController::Current->GameFail(FailReason::NoTime); });

/// Gives the picker something to pick.
const Command PICTURE("picture", [](Driver& driver, Arguments&) {
  constexpr const char* NAME = "photo.png";
  constexpr int SIDE = 8;
  platform::Files().Write(NAME, engine::Bitmap(SIDE, SIDE).EncodePng());
  driver.Do("standin picker " + platform::Files().Resolve(NAME).string());
});

}  // namespace
}  // namespace fuzz
