// Frame cost of many scripts, and the cost of a durable preferences save.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"

namespace {

using namespace Platform::Engine;

// Times a frame over many components and a save of one large preferences string, both on a
// headless application. Each benchmark owns a BenchApplication, which keeps data and content in a
// fresh scratch folder and deletes it at the end, so runs don't affect each other. The component
// does a single increment per update, which leaves the engine's own cost as nearly all of the
// frame time.
class Counter : public Component {
public:
    int64_t ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// A headless application with a fixed step on a scratch data folder.
class BenchApplication {
public:
    BenchApplication() {
        // mkdtemp replaces the six X characters in place, so after the call pattern holds the real
        // folder's path.
        std::string pattern = (std::filesystem::temp_directory_path() / "quill-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no scratch folder for the benchmark");
        }
        folder_ = pattern;
        ApplicationOptions options;
        options.dataDir = folder_;
        options.contentDir = folder_;
        options.headless = true;
        options.fixedDeltaMs = 16;
        options.logToFile = false;
        app_ = std::make_unique<Application>(options);
    }
    ~BenchApplication() {
        // The application goes first, so that it no longer uses the folder being removed. The
        // error_code overload keeps a failed removal from throwing out of the destructor.
        app_.reset();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    BenchApplication(const BenchApplication&) = delete;
    BenchApplication& operator=(const BenchApplication&) = delete;
    Application& App() { return *app_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Application> app_;
};

void BM_FrameWithActiveObjects(benchmark::State& state) {
    BenchApplication bench;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject::Create("object " + std::to_string(i))->AddComponent<Counter>();
    }
    bench.App().RunFrame();  // Start
    for (auto _ : state) {
        bench.App().RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["objects"] = count;
}
BENCHMARK(BM_FrameWithActiveObjects)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_PlayerPrefsSaveOfLargeString(benchmark::State& state) {
    BenchApplication bench;
    const auto size = static_cast<std::size_t>(state.range(0));
    std::string value(size, 'a');
    char letter = 'a';
    for (auto _ : state) {
        // The first pass writes 'b', and 'z' wraps to 'a', so two saves in a row never hold the
        // same text.
        value[0] = letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1);  // a real change each time
        PlayerPrefs::SetString("PlayerSave", value);
        benchmark::DoNotOptimize(PlayerPrefs::Save());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
// 200 * 1024 makes a string of 204,800 bytes.
BENCHMARK(BM_PlayerPrefsSaveOfLargeString)->Arg(200 * 1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
