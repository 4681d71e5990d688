// Frame-driven tasks: how fast one completion resumes many awaiters.
#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;

constexpr int Awaiters = 10'000;

Task<> AddWhenSet(Task<int> source, int& sum) {
    sum += co_await source;
}

// Only the completion is timed: every awaiter resumes, finishes and frees its frame.
void BM_ResumeTenThousandAwaitersOfOneSource(benchmark::State& state) {
    int sum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TaskCompletionSource<int> source;
        {
            const Task<int> task = source.GetTask();
            for (int i = 0; i < Awaiters; ++i) {
                (void)AddWhenSet(task, sum);
            }
        }
        state.ResumeTiming();
        source.TrySetResult(1);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * Awaiters);
}
BENCHMARK(BM_ResumeTenThousandAwaitersOfOneSource)->Unit(benchmark::kMicrosecond);

// The whole cycle: start 10,000 coroutines that wait on one source, then complete it.
void BM_AwaitAndResumeTenThousand(benchmark::State& state) {
    int sum = 0;
    for (auto _ : state) {
        TaskCompletionSource<int> source;
        const Task<int> task = source.GetTask();
        for (int i = 0; i < Awaiters; ++i) {
            (void)AddWhenSet(task, sum);
        }
        source.TrySetResult(1);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * Awaiters);
}
BENCHMARK(BM_AwaitAndResumeTenThousand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
