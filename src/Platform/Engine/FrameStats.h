#pragma once

#include <cstdint>
#include <vector>

namespace Platform::Engine {

// The main thread's CPU time of every frame run since start, in milliseconds, so a session can report its
// frame budget. Application records one sample per frame it completes; main thread only.
class FrameStats {
public:
    FrameStats() = delete;

    // A frame over this many milliseconds misses a 60 Hz display's budget.
    static constexpr double BudgetMs = 16.7;

    struct Summary {
        int64_t count = 0;
        double meanMs = 0;
        double p50Ms = 0;
        double p99Ms = 0;
        double maxMs = 0;
        int64_t overBudget = 0;
    };

    static void Record(double cpuMs);
    [[nodiscard]] static const std::vector<double>& Samples();
    // Percentiles by nearest rank; all zero without samples.
    [[nodiscard]] static Summary Summarize();
    static void Reset();

    // CPU time the calling thread has used, in milliseconds.
    [[nodiscard]] static double ThreadCpuMs();
};

}  // namespace Platform::Engine
