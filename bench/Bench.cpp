/*
 * Times a scene frame by frame and leaves the results as counters beside their limits. Global
 * `new` is replaced by one that raises a per-thread count, which MeasureFrames reads before and
 * after each frame. Warm-up frames come first and enter none of the figures. The counter names
 * matter, as the reporter looks up a figure's limit under the same name with " limit" added.
 */
#include "bench/Bench.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/Engine.h"

namespace {

thread_local size_t allocations = 0;

}  // namespace

void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
// Inlined, these would look to the compiler like `free` on memory from `new`.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace bench {

void MeasureFrames(benchmark::State& state, const Budget& budget, const std::function<void()>& beforeFrame) {
  engine::Window& window = TheWindow();
  const auto frame = [&] {
    engine::Engine::Step(FRAME_SECONDS);
    if (window.Draw()) glFinish();
  };
  // Shaders are compiled and textures uploaded when first used.
  constexpr int WARM_UP_FRAMES = 8;
  for (int i = 0; i < WARM_UP_FRAMES; ++i) {
    if (beforeFrame) beforeFrame();
    frame();
  }

  int mostDrawCalls = 0;
  size_t allocated = 0;
  std::vector<double> costs;
  // Growth of this vector inside the loop would count as an allocation of the frame and break a
  // limit of zero.
  costs.reserve(state.max_iterations);
  for ([[maybe_unused]] auto iteration : state) {
    // The count takes in `beforeFrame`, while the clock below starts only after it.
    const size_t before = allocations;
    if (beforeFrame) beforeFrame();
    const std::clock_t start = std::clock();
    frame();
    costs.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    allocated += allocations - before;
    mostDrawCalls = std::max(mostDrawCalls, window.DrawCalls());
  }
  std::ranges::sort(costs);
  // With 720 frames this is index 712, which leaves seven slower ones; with 100 it is index 99,
  // the slowest.
  state.counters["slowest"] = costs[costs.size() * 99 / 100];
  state.counters["slowest limit"] = budget.SlowestTimesFloor;
  state.counters["calls"] = mostDrawCalls;
  state.counters["allocations"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
  state.counters["floor limit"] = budget.TimesFloor;
  state.counters["calls limit"] = budget.DrawCalls;
  state.counters["allocations limit"] = budget.Allocations;
}

}  // namespace bench
