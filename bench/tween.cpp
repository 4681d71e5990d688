// One frame's tween step with many tweens in flight: the board, flyers and popups run a few hundred at
// once, and the step must stay a small slice of the frame. Budget: under 0.1 ms for the case below.
#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace {

using Platform::Tween::Ease;
using Platform::Tween::LoopType;
using Platform::Tween::Sequence;
using Platform::Tween::Tweens;

// 500 looping value tweens and 50 looping sequences of three parts each.
void BM_TweenFrame(benchmark::State& state) {
    std::vector<float> values(650, 0.0F);
    for (int i = 0; i < 500; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0F, 0.5F + i * 0.001F)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::OutBack);
    }
    for (int i = 0; i < 50; ++i) {
        Sequence sequence = Tweens::CreateSequence();
        for (int part = 0; part < 3; ++part) {
            float* value = &values[static_cast<std::size_t>(500 + i * 3 + part)];
            sequence.Append(
                Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0F, 0.2F));
        }
        sequence.SetLoops(-1);
    }
    for (auto _ : state) {
        Tweens::Update(1.0F / 60.0F, 1.0F / 60.0F);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(Tweens::TotalActiveTweens());
    Tweens::Clear();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
