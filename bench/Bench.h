#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include "engine/render/Window.h"

namespace drive {
class Driver;
}

namespace bench {

constexpr int SCREEN_WIDTH = 750;
constexpr int SCREEN_HEIGHT = 1334;
constexpr float FRAME_SECONDS = 1.f / 60;
/// The name of the case that all others are compared with.
constexpr const char* FLOOR = "floor";

/// The window that every case draws in. It needs no display.
engine::Window& TheWindow();
/// The whole game, which can start only once in a process. The cases that use it come last.
drive::Driver& TheGame();
void StopTheGame();
/// One frame of the floor, from nothing.
void DrawFloorOnce();

/// What a case may cost in a frame. A negative number sets no limit.
struct Budget {
  double TimesFloor = -1;
  double DrawCalls = -1;
  double Allocations = -1;
  /// For the slowest frame in a hundred.
  double SlowestTimesFloor = -1;
};

/// Times frames of the engine's loop over the present scene, each after `beforeFrame`, and drawn to the last pixel.
void MeasureFrames(benchmark::State& state, const Budget& budget, const std::function<void()>& beforeFrame = {});

}  // namespace bench

/// Registers `void function(benchmark::State&)`. Its CPU time is that of all threads, the rasteriser's included.
#define BENCH_CASE(function, name) \
  BENCHMARK(function)->Name(name)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(2)
