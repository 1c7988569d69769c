// What reaches the running game: stored files, the server's answers, plug-in messages and links.

#include <memory>

#include "fuzz/ScriptedGame.h"
#include "fuzz/Target.h"

namespace fuzz {
namespace {

// Registers targets that all play a ScriptedGame and differ only in their name and in the stage
// that each script goes on from.
constexpr std::string_view NOT_STARTED;
constexpr std::string_view AT_HOME = R"(
sync lv 40
sync coin 5000
standin ads fill
standin billing silent
start
ready
wait 3
)";

Target GameTarget(std::string name, std::string_view stage) {
  // Registering starts no game; that waits until the target is prepared. The shared pointer lets
  // std::function copy the runner while all copies play the same game.
  const auto prepare = [stage]() -> Target::Run {
    return [game = std::make_shared<ScriptedGame>(stage)](std::string_view script) { return game->Play(script); };
  };
  return {std::move(name), prepare, ScriptedGame::Mutate};
}

const TargetEntry STORED(GameTarget("stored", NOT_STARTED));
const TargetEntry FIRST_ANSWERS(GameTarget("start", NOT_STARTED));
const TargetEntry LATER_ANSWERS(GameTarget("answers", AT_HOME));
const TargetEntry MESSAGES(GameTarget("messages", AT_HOME));
const TargetEntry LINKS(GameTarget("links", AT_HOME));

}  // namespace
}  // namespace fuzz
