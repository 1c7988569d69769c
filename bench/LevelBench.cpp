// The real game: a full board at rest and in play, its panels, and the home screen.

#include "bench/Bench.h"
#include "drive/LevelPlayer.h"
#include "engine/input/Input.h"

namespace bench {
namespace {

constexpr int FIFTEEN_SHELF_LEVEL = 83;
constexpr int FRAMES_PER_DRAG = 30;
// These 720 frames hold about 23 drags, since each takes 31 steps.
constexpr int FRAMES = 24 * FRAMES_PER_DRAG;

/// Drags one good after another, a frame at a time.
class Finger {
 public:
  explicit Finger(drive::Driver& driver) : _player(driver) {}

  /// Thinking is not part of the frame's cost.
  bool IsAboutToThink() const { return _frame == 0; }

  // Called once a frame: step 0 finds a move and presses, steps 1 to 29 slide, and step 30
  // releases before the count wraps to 0. With no move to make, it stays at 0 and asks again at
  // the next call.
  void Step() {
    if (_frame == 0) {
      const auto move = _player.NextMove();
      if (!move) return;
      _from = _player.ScreenPointOf(move->From);
      _to = _player.ScreenPointOf(move->To);
      engine::Input::PressFinger(0, _from);
    } else if (_frame < FRAMES_PER_DRAG) {
      // The fraction runs from 1/29 to 29/29, so the finger is at its target one step before it is
      // lifted.
      engine::Input::MoveFinger(0, engine::Lerp(_from, _to, static_cast<float>(_frame) / (FRAMES_PER_DRAG - 1)));
    } else {
      engine::Input::ReleaseFinger(0, _to);
    }
    _frame = (_frame + 1) % (FRAMES_PER_DRAG + 1);
  }

 private:
  drive::LevelPlayer _player;
  int _frame = 0;
  engine::Vec2 _from{0}, _to{0};
};

drive::Driver& EnterFullLevel() {
  drive::Driver& driver = TheGame();
  // The game outlives a case, so a later case finds it started and skips this command.
  if (!driver.IsStarted()) driver.Do(fmt::format("sync lv {}", FIFTEEN_SHELF_LEVEL - 1));
  drive::EnterLevel(driver, FIFTEEN_SHELF_LEVEL);
  driver.Do("ready");
  driver.Wait(2);
  return driver;
}

void OnlyTheClock(benchmark::State& state) {
  EnterFullLevel();
  MeasureFrames(state, {.TimesFloor = 0.05});
}

void DragAndMatch(benchmark::State& state) {
  drive::Driver& driver = EnterFullLevel();
  Finger finger(driver);
  // Makes the first move here, so that the warm-up falls on steps 1 to 8 of the drag. PauseTiming
  // may be called only inside the timed loop, which has not begun by then.
  finger.Step();
  MeasureFrames(state, {.TimesFloor = 1.5, .DrawCalls = 25, .SlowestTimesFloor = 2}, [&] {
    if (!finger.IsAboutToThink()) return finger.Step();
    state.PauseTiming();
    finger.Step();
    state.ResumeTiming();
  });
  while (!finger.IsAboutToThink()) finger.Step();
  // The loop above ends an unfinished drag without running frames, so this one follows the release
  // before the next case begins.
  driver.Frame();
}

void PausePanel(benchmark::State& state) {
  drive::Driver& driver = EnterFullLevel();
  int frame = 0;
  MeasureFrames(state, {.SlowestTimesFloor = 2}, [&] {
    // The count includes the eight warm-up frames, so the tap comes before timed frame 22. With
    // 100 timed frames, the limit applies to the very slowest.
    if (++frame == FRAMES_PER_DRAG) driver.Do("tap Setting");
  });
  driver.Do("until @RorivPausePanel 1");
}

void WinPanel(benchmark::State& state) {
  drive::Driver& driver = EnterFullLevel();
  driver.Do("standin ads no-fill");
  driver.Do("autoplay");
  driver.Do("until @DonePanel");
  MeasureFrames(state, {.TimesFloor = 1.5});
}

void HomeScreen(benchmark::State& state) {
  EnterFullLevel().Do("proceed home");
  MeasureFrames(state, {.TimesFloor = 1.5});
}

// A fixed number of frames, which the level's time allows.
#define GAME_CASE(function, name, frames) \
  BENCHMARK(function)->Name(name)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(frames)

// These cases share one game and run in this order, so each begins from where the one before left
// it.
GAME_CASE(DragAndMatch, "a full level, dragging and matching", FRAMES);
GAME_CASE(OnlyTheClock, "a full level, only its clock changing", FRAMES);
GAME_CASE(PausePanel, "the pause panel opening over a level", 100);
GAME_CASE(WinPanel, "the win panel over a level", FRAMES / 2);
GAME_CASE(HomeScreen, "the home screen", FRAMES / 2);

}  // namespace
}  // namespace bench
