#pragma once

#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>

namespace BenchSupport {

// Reports the time per unit of work of frame benchmarks (`perUnit`, e.g. "per_component_frame",
// over `unitsPerIteration` units each iteration) and the allocations of the measured frames,
// which fail the benchmark when there are any.
inline void ReportFrames(benchmark::State& state, const std::string& perUnit, double unitsPerIteration,
                         std::size_t steadyAllocations) {
    state.counters[perUnit] = benchmark::Counter(static_cast<double>(state.iterations()) * unitsPerIteration,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["steady_allocations"] = static_cast<double>(steadyAllocations);
    if (steadyAllocations != 0) state.SkipWithError("steady-state frames allocated");
}

} // namespace BenchSupport
