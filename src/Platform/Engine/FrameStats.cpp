/*
 * Keeps frame times in one process-wide list and condenses them on request. Record appends to the
 * list, and Summarize sorts a copy, so Samples keeps the order of recording. The list has no lock,
 * so its users must share one thread.
 */
#include "Platform/Engine/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace Platform::Engine {

namespace {

std::vector<double>& Store() {
    static std::vector<double> samples;
    return samples;
}

}  // namespace

void FrameStats::Record(double cpuMs) {
    Store().push_back(cpuMs);
}

// A live reference: later Record and Reset calls show through it.
const std::vector<double>& FrameStats::Samples() {
    return Store();
}

FrameStats::Summary FrameStats::Summarize() {
    Summary summary;
    std::vector<double> sorted = Store();
    if (sorted.empty()) {
        return summary;
    }
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: with 5 samples, 50 gives ceil(2.5) = 3, the third smallest. The clamp keeps
    // the rank between 1 and the count before it becomes an index.
    const auto rank = [&sorted](double percent) {
        const auto index =
            static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(index, 1, sorted.size()) - 1];
    };
    summary.count = static_cast<int64_t>(sorted.size());
    summary.meanMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    summary.p50Ms = rank(50);
    summary.p99Ms = rank(99);
    summary.maxMs = sorted.back();
    summary.overBudget = std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > BudgetMs; });
    return summary;
}

void FrameStats::Reset() {
    Store().clear();
}

double FrameStats::ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace Platform::Engine
