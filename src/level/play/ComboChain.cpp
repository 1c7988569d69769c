/*
 * Keeps the chain of matches and its countdown. Raise lengthens the chain and refills the
 * countdown, and Update runs it down and drops the chain to 0 when it ends. The streak sound has
 * its own counter, timed by the clock in PlayCombo and independent of the countdown.
 */
#include "level/play/ComboChain.h"

#include "board/GameData.h"
#include "core/ScreenHelpers.h"
#include "core/device/VibrationManager.h"
#include "engine/tasks/Waits.h"
#include "level/GameCreator.h"
#include "level_screens/hud/UiCanvasScript.h"
#include "platform/RandomSource.h"

using namespace engine;

namespace {

struct Window {
  int UpToCombo;
  int Seconds;
};
// Must stay sorted by UpToCombo, because the first entry that fits is taken: a combo of 7 skips
// {6, 11} and gets 9 seconds.
constexpr Window WINDOWS[] = {{6, 11}, {9, 9}, {11, 8}, {14, 7}, {16, 6}, {20, 5}};
constexpr int SHORTEST_WINDOW = 4;

constexpr int SOUNDS = 9;
constexpr int STREAK_MILLISECONDS = 1400;
/// Beyond the last badge, one of the grander ones is shown.
constexpr int FIRST_GRAND_BADGE = 6;
constexpr int LAST_BADGE = 12;

}  // namespace

int ComboChain::IntervalFor(int combo) {
  for (const Window& window : WINDOWS) {
    if (combo <= window.UpToCombo) return window.Seconds;
  }
  return SHORTEST_WINDOW;
}

int ComboChain::Raise() {
  ++_combo;
  Board().MaxCombo = std::max(Board().MaxCombo, _combo);
  // The window starts afresh, and time left over from the last match is not added.
  _comboTime = static_cast<float>(IntervalFor(_combo));
  return _combo;
}

void ComboChain::Update() {
  if (_combo <= 0) return;
  _comboTime -= Time::Delta;
  if (_comboTime <= 0) _combo = 0;
  Hud().UpdateCombo(false, nullptr);
}

SpriteRef ComboChain::GetComboImg(int index) const {
  if (index > LAST_BADGE) index = platform::Random().Range(FIRST_GRAND_BADGE, LAST_BADGE + 1);
  const std::vector<SpriteRef>& badges = Creator().ComboImgs;
  // Index 0 has no badge, and a list shorter than the index gives null too.
  return index > 0 && index < std::ssize(badges) ? badges[index] : nullptr;
}

Task<> ComboChain::PlayCombo() {
  PlaySound(fmt::format("combo_{}.mp3", std::clamp(_combo, 1, SOUNDS)));
  const int64_t now = TimeUtils::GetUnixUnixTimeMilliseconds();
  if (now - _lastComboTime > STREAK_MILLISECONDS) {
    _comboStreak = 1;
  } else {
    co_await NextFrame();
    // The first quick follower plays streak_1, the next streak_2, and from the ninth on it stays
    // at streak_9.
    PlaySound(fmt::format("streak_{}.mp3", std::min(_comboStreak++, SOUNDS)));
  }
  _lastComboTime = now;
}

void ComboChain::PlayComboVibrate() {
  constexpr int STRENGTH = 250;
  Managers::Vibration->Vibrate(VibrationManager::LIGHT_MILLISECONDS, STRENGTH);
}
