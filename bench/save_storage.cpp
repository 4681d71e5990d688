// A local write of a level-30-sized save as the save controller does it: the document's JSON, one
// preference set and the flush to disk (one durable transaction). Goal: under 20 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/Serialization/PlayerSaveDeviceStorageController.h"

namespace {

using Tarnwick::Quillmoor::GameSave::PlayerSave;
using Tarnwick::Quillmoor::GameSave::SaveConverter;
using Tarnwick::Quillmoor::GameSave::Serialization::PlayerSaveDeviceStorageController;

template <class F>
std::string List(int count, F element) {
    std::string list = "[";
    for (int i = 0; i < count; ++i) {
        list += (i > 0 ? "," : "") + element(i);
    }
    return list + "]";
}

// Two boards' worth of items, 400 tasks, 80 item types of 12 levels, 120 shop units, 50 daily chains.
std::string LevelThirtySave() {
    const auto item = [](int i) {
        std::string text =
            R"({"itemDataName":"Chain)" + std::to_string(i % 17) + "_" + std::to_string(i % 9 + 1) + '"';
        if (i % 3 == 0) {
            text += R"(,"refillTime":"2024-03-01T08:00:00Z","itemsRemaining":)" + std::to_string(i % 12);
        }
        return text + "}";
    };
    std::string json = "{";
    json +=
        R"("generalSave":{"Level":30,"Experience":1840,"Energy":87,"MaxEnergy":100,"Coins":25410,"Gems":312,)"
        R"("HasInitialized":true},)";
    json += R"("discoverySave":{"DiscoveryStateList":)" +
            List(80,
                 [](int type) {
                     return R"({"ItemType":"Type)" + std::to_string(type) +
                            R"(","DiscoveryStateEntryList":)" +
                            List(12, [](int) { return std::string(R"({"IsDiscovered":true})"); }) + "}";
                 }) +
            "},";
    json += R"("boardSave":{"AreasOpened":14,"BoardItems":)" + List(126, item) + "},";
    json += R"("backpackSave":{"BackpackSize":8,"BackpackItems":)" + List(8, item) + "},";
    json += R"("shopSave":{"ShopItems":)" +
            List(120,
                 [](int i) {
                     return R"({"shopItemId":"ShopUnit_Coins_Pack)" + std::to_string(i) +
                            R"(","purchaseCount":)" + std::to_string(i % 5) +
                            R"(,"lastPurchase":"2024-02-21T12:00:00Z"})";
                 }) +
            "},";
    json += R"("taskSave":{"Tasks":)" +
            List(400,
                 [](int i) {
                     return R"({"TaskID":"Task_Renovation_Chain)" + std::to_string(i / 20) + "_" +
                            std::to_string(i % 20) + R"(","CompletionTimes":1})";
                 }) +
            R"(,"DailyTasks":)" +
            List(50,
                 [](int i) {
                     return R"({"Identifier":"Daily)" + std::to_string(i) + R"(","CompletedTaskCount":)" +
                            std::to_string(i % 4) + "}";
                 }) +
            "},";
    json += R"("playerProfileSave":{"townName":"Brookhollow"},)";
    json += R"("playerMetadataSave":{"ApplicationSemanticVersion":"1.42.0","SessionCount":211,)"
            R"("lastSaved":638450000000000000},)";
    json += R"("serverOverride":0})";
    return json;
}

void BM_SaveLocalWrite(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "quillmoor-bench-save-storage";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Platform::Engine::PlayerPrefs::Open(folder / "prefs.db");
    auto read = SaveConverter::FromJson(LevelThirtySave());
    if (!read.Ok()) {
        state.SkipWithError("the benchmark save does not read");
        return;
    }
    const std::shared_ptr<PlayerSave> save = read.Value();
    const auto general = save->GeneralSave().GetOrElse(nullptr);
    PlayerSaveDeviceStorageController storage;
    for (auto _ : state) {
        general->SetCoins(general->Coins() + 1);  // every write has something new to store
        storage.SetPlayerSave(save);
    }
    state.counters["bytes"] = static_cast<double>(SaveConverter::ToJson(*save).size());
    Platform::Engine::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveLocalWrite)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
