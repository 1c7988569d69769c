#include "bench/Bench.h"

#include <cstdlib>
#include <new>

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
    if (beforeFrame) beforeFrame();
    engine::Engine::Step(FRAME_SECONDS);
    if (window.Draw()) glFinish();
  };
  // Shaders are compiled and textures uploaded when first used.
  constexpr int WARM_UP_FRAMES = 8;
  for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();

  int mostDrawCalls = 0;
  size_t allocated = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const size_t before = allocations;
    frame();
    allocated += allocations - before;
    mostDrawCalls = std::max(mostDrawCalls, window.DrawCalls());
  }
  state.counters["calls"] = mostDrawCalls;
  state.counters["allocations"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
  state.counters["floor limit"] = budget.TimesFloor;
  state.counters["calls limit"] = budget.DrawCalls;
  state.counters["allocations limit"] = budget.Allocations;
}

}  // namespace bench
