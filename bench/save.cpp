// Writing and reading a level-30-sized save, beside a plain object-model parse and dump of the same text.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"

namespace {

using Tarnwick::Quillmoor::GameSave::PlayerSave;
using Tarnwick::Quillmoor::GameSave::SaveConverter;

std::string Item(int index) {
    if (index % 4 == 0) {
        return R"({"itemDataName":""})";
    }
    std::string item =
        R"({"itemDataName":"Chain)" + std::to_string(index % 17) + "_" + std::to_string(index % 9 + 1) + '"';
    if (index % 5 == 0) {
        item += R"(,"opened":"2024-03-0)" + std::to_string(index % 9 + 1) + R"(T10:15:30.1234567Z")";
    }
    if (index % 3 == 0) {
        item += R"(,"refillTime":"2024-03-01T08:00:00Z","itemsRemaining":)" + std::to_string(index % 12) +
                R"(,"itemsRemainingConsume":2)";
    }
    if (index % 11 == 0) {
        item += R"(,"bubble":true,"bubbleReason":1)";
    }
    return item + "}";
}

template <class F>
std::string List(int count, F element) {
    std::string list = "[";
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            list += ',';
        }
        list += element(i);
    }
    return list + "]";
}

// Two full boards, 400 tasks, 80 item types of 12 levels, 120 shop units and 50 daily chains.
std::string LevelThirtySave() {
    const std::string n = std::to_string(0);
    std::string json = "{";
    json +=
        R"("generalSave":{"Level":30,"Experience":1840,"Energy":87,"MaxEnergy":100,"Coins":25410,"Gems":312,)"
        R"("lastEnergyTickTime":638450000000000000,"HasInitialized":true},)";
    json +=
        R"("playerResourcesSave":{"resources":{"resources":{"CUR_Wood":12,"CUR_Stone":40,"Star":3},)"
        R"("HasAnyCreatorCurrency":true,"CreatorCurrencies":{"$type":"CreatorCurrencyIds","$values":["CUR_Wood","CUR_Stone"]}}},)";
    json += R"("adSave":{"adLimits":)" +
            List(6,
                 [](int i) {
                     return R"({"Type":)" + std::to_string(i) + R"(,"Date":"2024-03-01T00:00:00Z","Count":)" +
                            std::to_string(i + 1) + "}";
                 }) +
            R"(,"impressionCount":48},)";
    json += R"("discoverySave":{"DiscoveryStateList":)" +
            List(80,
                 [](int type) {
                     return R"({"ItemType":"Type)" + std::to_string(type) +
                            R"(","DiscoveryStateEntryList":)" +
                            List(12,
                                 [type](int level) {
                                     return level < (type % 12)
                                                ? std::string(R"({"IsDiscovered":true})")
                                                : std::string(R"({"IsDiscovered":true,"IsNew":true})");
                                 }) +
                            "}";
                 }) +
            R"(,"HasSeenStarLevelIntroTutorial":true},)";
    json += R"("boardSave":{"AreasOpened":14,"BoardItems":)" + List(126, Item) +
            R"(,"HasUnlockedBoardSwitcher":true},)";
    json += R"("backpackSave":{"BackpackSize":8,"BackpackItems":)" + List(8, Item) + "},";
    json += R"("shopSave":{"bundles":)" +
            List(12,
                 [](int i) {
                     return R"({"identifier":"Bundle)" + std::to_string(i) +
                            R"(","isActive":true,"endTime":638450000000000000,"hasBeenSeen":true})";
                 }) +
            R"(,"lastFlashSaleResetTime":638449000000000000,"hasSeenShopTheFirstTime":true,"ShopItems":)" +
            List(120,
                 [](int i) {
                     return R"({"shopItemId":"ShopUnit_Coins_Pack)" + std::to_string(i) +
                            R"(","purchaseCount":)" + std::to_string(i % 5) +
                            R"(,"lastPurchase":"2024-02-2)" + std::to_string(i % 9) + R"(T12:00:00Z"})";
                 }) +
            R"(,"FlashSale":)" +
            List(6,
                 [](int i) {
                     return R"({"shopItemId":"Flash)" + std::to_string(i) + R"(","purchaseCount":1})";
                 }) +
            "},";
    json +=
        R"("taskSave":{"Tasks":)" +
        List(400,
             [](int i) {
                 return R"({"TaskID":"Task_Renovation_Chain)" + std::to_string(i / 20) + "_" +
                        std::to_string(i % 20) + R"(","IsActive":)" + (i > 390 ? "true" : "false") +
                        R"(,"CompletionTimes":1})";
             }) +
        R"(,"TaskChains":)" +
        List(20,
             [](int i) {
                 return R"({"TaskChainID":"Chain)" + std::to_string(i) + R"(","IsAccepted":true})";
             }) +
        R"(,"ShipmentTasks":)" +
        List(4,
             [](int i) {
                 return R"({"TaskID":"Ship)" + std::to_string(i) +
                        R"(","StartDeliveryTime":638449000000000000,"EndDeliveryTime":638450000000000000})";
             }) +
        R"(,"DailyTasks":)" +
        List(50,
             [](int i) {
                 return R"({"ChainID":"Daily)" + std::to_string(i) +
                        R"(","Deadline":638450000000000000,"Progress":)" + std::to_string(i % 4) +
                        R"(,"Tasks":["D1","D2","D3"]})";
             }) +
        "},";
    json += R"("giftBoxSave":{"ItemIDs":["Egg1","Coin3","Chest2"]},)";
    json +=
        R"("creatorMaterialSave":{"CreatorCurrencyCollectTutorial":{"IsCompleted":true},"CreatorCurrencyUpgradeTutorial":{}},)";
    json +=
        R"("tutorialSave":{"IsCompleted":true,"TutorialStep":42,"LowLevelCollectionTutorialPromptCount":3},)";
    json +=
        R"("playerProfileSave":{"publicProfile":{"level":30,"avatarId":"Avatar3"},"townName":"Brookhollow"},)";
    json +=
        R"("playerMetadataSave":{"ApplicationSemanticVersion":"1.42.0","SessionCount":211,)"
        R"("FirstSessionStartTime":638300000000000000,"lastSaved":638450000000000000,"DailySessionLength":12000000000,)"
        R"("ReportedRetentionDay":30,"promoCodes":[{"code":"SPRING","state":1,"Code":"SPRING","State":1}]},)";
    json +=
        R"("eventsSave":{"ActiveEvents":[],"PastEvents":[],"activeEventsV2":[{"StartTime":"2024-03-01T00:00:00Z",)"
        R"("EndTime":"2024-03-08T00:00:00Z","Identifier":"spring_event"}],"pastEventsV2":)" +
        List(10,
             [](int i) {
                 return R"({"StartTime":"2024-01-0)" + std::to_string(i % 9 + 1) +
                        R"(T00:00:00Z","EndTime":"2024-01-1)" + std::to_string(i % 9) +
                        R"(T00:00:00Z","Identifier":"ev)" + std::to_string(i) + R"("})";
             }) +
        "},";
    json += R"("inAppReviewSave":{"flowLastSeen":638440000000000000},)";
    json += R"("bubbleSave":{"NumberOfMergesAfterBubbleSpawn":7,"NumberOfCreatorSpawnsAfterBubbleSpawn":2},)";
    json += R"("vaultSave":{"gems":40,"startTime":638440000000000000},)";
    json += R"("serverOverride":0})";
    return json;
}

const std::string& Text() {
    static const std::string text = LevelThirtySave();
    return text;
}

void BM_SaveFromJson(benchmark::State& state) {
    for (auto _ : state) {
        auto save = SaveConverter::FromJson(Text());
        benchmark::DoNotOptimize(save);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
    state.counters["bytes"] = static_cast<double>(Text().size());
}
BENCHMARK(BM_SaveFromJson)->Unit(benchmark::kMillisecond);

void BM_SaveToJson(benchmark::State& state) {
    const auto save = SaveConverter::FromJson(Text());
    if (!save.Ok()) {
        state.SkipWithError("the benchmark save does not read");
        return;
    }
    for (auto _ : state) {
        auto json = SaveConverter::ToJson(**save);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_SaveToJson)->Unit(benchmark::kMillisecond);

void BM_PlainParse(benchmark::State& state) {
    for (auto _ : state) {
        auto value = nlohmann::ordered_json::parse(Text());
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_PlainParse)->Unit(benchmark::kMillisecond);

void BM_PlainDump(benchmark::State& state) {
    const auto value = nlohmann::ordered_json::parse(Text());
    for (auto _ : state) {
        auto json = value.dump();
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_PlainDump)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
