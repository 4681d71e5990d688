#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"

namespace {

struct PlaySoundSignal {
    int soundType = 0;
    float weight = 1;
};

// The common game case: a signal declared in the application context, fired from the game context.
void BM_SignalFiredToTenSubscribers(benchmark::State& state) {
    auto app = Platform::Di::Container::Create();
    app->Install<Platform::Di::SignalBusInstaller>();
    app->DeclareSignal<PlaySoundSignal>();
    auto game = app->CreateSubContainer();
    auto bus = game->Resolve<Platform::Di::SignalBus>();

    int heard = 0;
    std::vector<Platform::Subscription> subscriptions;
    for (int i = 0; i < 10; ++i) {
        subscriptions.push_back(
            bus->Subscribe<PlaySoundSignal>([&heard](const PlaySoundSignal& s) { heard += s.soundType; }));
    }
    for (auto _ : state) {
        bus->Fire(PlaySoundSignal{1, 1});
    }
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SignalFiredToTenSubscribers);

}  // namespace

BENCHMARK_MAIN();
