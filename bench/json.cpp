// Save-sized JSON through the member-table serializer, beside the plain object-model parse of the same
// text. Budget: the typed read under 4 ms and the typed write under 2 ms for a document of about 200 KB.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/TickTimeConverter.h"

namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Platform::Json::ClassContract;
using Platform::Json::ExtensionData;
using Platform::Json::JsonSettings;
using Platform::Json::TickTimeConverter;

// Builds one large made-up save and times four operations on it: typed read and write through the
// member tables, and parse and dump of the plain object model. SaveLike is the root, and its
// sections nest records that each describe their members in a JsonContract. MakeSave fills them
// from loop counters alone, so the document is the same in each run. SaveText serializes it once,
// and both readers and the dump start from that text, which makes their figures comparable.
struct GeneralRecord {
    // The order of the members matters: MakeSave fills this struct by position, so a member added
    // or moved here would shift the values after it, often without a compile error.
    int Level = 0, Experience = 0, Energy = 0, MaxEnergy = 0, Coins = 0, Gems = 0;
    // Optional, so that having no time stays distinct from a time of 0.
    std::optional<int64_t> lastEnergyTickTime;
    std::optional<int64_t> unlimitedEnergyEndTime;
    bool HasInitialized = false;
    ExtensionData unknownJsonFields;
    // The table is built on the first call and shared by later ones, so its cost falls on one
    // conversion and not on each record. The other records follow the same pattern; a new member
    // needs a Field line here to be treated as a known one.
    static const ClassContract<GeneralRecord>& JsonContract() {
        static const auto c = ClassContract<GeneralRecord>()
                                  .Field("Level", &GeneralRecord::Level)
                                  .Field("Experience", &GeneralRecord::Experience)
                                  .Field("Energy", &GeneralRecord::Energy)
                                  .Field("MaxEnergy", &GeneralRecord::MaxEnergy)
                                  .Field("Coins", &GeneralRecord::Coins)
                                  .Field("Gems", &GeneralRecord::Gems)
                                  .Field("lastEnergyTickTime", &GeneralRecord::lastEnergyTickTime)
                                  .Field("unlimitedEnergyEndTime", &GeneralRecord::unlimitedEnergyEndTime)
                                  .Field("HasInitialized", &GeneralRecord::HasInitialized)
                                  .Extension(&GeneralRecord::unknownJsonFields);
        return c;
    }
};

// The most numerous record, with 1,600 in the document, so a change to its members moves the
// results more than a change elsewhere.
struct ItemRecord {
    std::string itemDataName;
    int x = 0, y = 0, charges = 0;
    bool isLocked = false, isInBubble = false;
    // A plain integer here and a converted DateTime below, so one record exercises both ways of
    // storing a time.
    std::optional<int64_t> spawnedAt;
    std::optional<DateTime> cooldownEnd;
    ExtensionData unknownJsonFields;
    static const ClassContract<ItemRecord>& JsonContract() {
        static const auto c = ClassContract<ItemRecord>()
                                  .Field("itemDataName", &ItemRecord::itemDataName)
                                  .Field("x", &ItemRecord::x)
                                  .Field("y", &ItemRecord::y)
                                  .Field("charges", &ItemRecord::charges)
                                  .Field("isLocked", &ItemRecord::isLocked)
                                  .Field("isInBubble", &ItemRecord::isInBubble)
                                  .Field("spawnedAt", &ItemRecord::spawnedAt)
                                  .FieldWith("cooldownEnd", &ItemRecord::cooldownEnd, TickTimeConverter{})
                                  .Extension(&ItemRecord::unknownJsonFields);
        return c;
    }
};

struct BoardRecord {
    int AreasOpened = 0;
    // Held by value, so the table of ItemRecord is used for each element of the list.
    std::vector<ItemRecord> BoardItems;
    ExtensionData unknownJsonFields;
    static const ClassContract<BoardRecord>& JsonContract() {
        static const auto c = ClassContract<BoardRecord>()
                                  .Field("AreasOpened", &BoardRecord::AreasOpened)
                                  .Field("BoardItems", &BoardRecord::BoardItems)
                                  .Extension(&BoardRecord::unknownJsonFields);
        return c;
    }
};

struct DiscoveryEntry {
    // Filled by position in MakeSave. Both members are bool, so swapping them would compile and
    // silently exchange their values.
    bool IsDiscovered = false, IsNew = false;
    ExtensionData unknownJsonFields;
    static const ClassContract<DiscoveryEntry>& JsonContract() {
        static const auto c = ClassContract<DiscoveryEntry>()
                                  .Field("IsDiscovered", &DiscoveryEntry::IsDiscovered)
                                  .Field("IsNew", &DiscoveryEntry::IsNew)
                                  .Extension(&DiscoveryEntry::unknownJsonFields);
        return c;
    }
};

struct DiscoveryState {
    std::string ItemType;
    // Twelve entries in each of 70 states give 840 small objects, which weighs the cost per object
    // more than the cost per character.
    std::vector<DiscoveryEntry> DiscoveryStateEntryList;
    ExtensionData unknownJsonFields;
    static const ClassContract<DiscoveryState>& JsonContract() {
        static const auto c = ClassContract<DiscoveryState>()
                                  .Field("ItemType", &DiscoveryState::ItemType)
                                  .Field("DiscoveryStateEntryList", &DiscoveryState::DiscoveryStateEntryList)
                                  .Extension(&DiscoveryState::unknownJsonFields);
        return c;
    }
};

struct DiscoveryRecord {
    std::vector<DiscoveryState> DiscoveryStateList;
    ExtensionData unknownJsonFields;
    static const ClassContract<DiscoveryRecord>& JsonContract() {
        static const auto c = ClassContract<DiscoveryRecord>()
                                  .Field("DiscoveryStateList", &DiscoveryRecord::DiscoveryStateList)
                                  .Extension(&DiscoveryRecord::unknownJsonFields);
        return c;
    }
};

struct TaskRecord {
    // MakeSave fills this record by position too, so keep the order of the members in step with
    // it.
    std::string TaskID;
    bool IsActive = false;
    int CompletionTimes = 0;
    ExtensionData unknownJsonFields;
    static const ClassContract<TaskRecord>& JsonContract() {
        static const auto c = ClassContract<TaskRecord>()
                                  .Field("TaskID", &TaskRecord::TaskID)
                                  .Field("IsActive", &TaskRecord::IsActive)
                                  .Field("CompletionTimes", &TaskRecord::CompletionTimes)
                                  .Extension(&TaskRecord::unknownJsonFields);
        return c;
    }
};

struct TasksRecord {
    std::vector<TaskRecord> Tasks;
    // Bare strings next to the list of objects above, so both kinds of array are covered.
    std::vector<std::string> DiscardedTasks;
    ExtensionData unknownJsonFields;
    static const ClassContract<TasksRecord>& JsonContract() {
        static const auto c = ClassContract<TasksRecord>()
                                  .Field("Tasks", &TasksRecord::Tasks)
                                  .Field("DiscardedTasks", &TasksRecord::DiscardedTasks)
                                  .Extension(&TasksRecord::unknownJsonFields);
        return c;
    }
};

struct EventRecord {
    std::string Id;
    // These go through the plain Field call, not TickTimeConverter, so the serializer's own
    // handling of DateTime is measured as well.
    DateTime StartTime, EndTime;
    double Score = 0;
    // The keys are data and not members of a table, so each one is read into a map entry.
    std::map<std::string, int> Progress;
    ExtensionData unknownJsonFields;
    static const ClassContract<EventRecord>& JsonContract() {
        static const auto c = ClassContract<EventRecord>()
                                  .Field("Id", &EventRecord::Id)
                                  .Field("StartTime", &EventRecord::StartTime)
                                  .Field("EndTime", &EventRecord::EndTime)
                                  .Field("Score", &EventRecord::Score)
                                  .Field("Progress", &EventRecord::Progress)
                                  .Extension(&EventRecord::unknownJsonFields);
        return c;
    }
};

struct EventsRecord {
    std::vector<EventRecord> Events;
    ExtensionData unknownJsonFields;
    static const ClassContract<EventsRecord>& JsonContract() {
        static const auto c = ClassContract<EventsRecord>()
                                  .Field("Events", &EventsRecord::Events)
                                  .Extension(&EventsRecord::unknownJsonFields);
        return c;
    }
};

struct MetadataRecord {
    std::string ApplicationSemanticVersion;
    int SessionCount = 0;
    // An optional time and an optional span, both passed through the same converter.
    std::optional<DateTime> DailySessionStartTime;
    std::optional<TimeSpan> DailySessionLength;
    ExtensionData unknownJsonFields;
    static const ClassContract<MetadataRecord>& JsonContract() {
        static const auto c =
            ClassContract<MetadataRecord>()
                .Field("ApplicationSemanticVersion", &MetadataRecord::ApplicationSemanticVersion)
                .Field("SessionCount", &MetadataRecord::SessionCount)
                .FieldWith("DailySessionStartTime", &MetadataRecord::DailySessionStartTime,
                           TickTimeConverter{})
                .FieldWith("DailySessionLength", &MetadataRecord::DailySessionLength, TickTimeConverter{})
                .Extension(&MetadataRecord::unknownJsonFields);
        return c;
    }
};

// Each section sits behind a shared_ptr and may be null; MakeSave sets all six, so the benchmarks
// cover full sections only.
struct SaveLike {
    std::shared_ptr<GeneralRecord> generalSave;
    std::shared_ptr<BoardRecord> boardSave;
    std::shared_ptr<DiscoveryRecord> discoverySave;
    std::shared_ptr<TasksRecord> taskSave;
    std::shared_ptr<EventsRecord> eventsSave;
    std::shared_ptr<MetadataRecord> playerMetadataSave;
    int serverOverride = 0;
    ExtensionData unknownJsonFields;
    static const ClassContract<SaveLike>& JsonContract() {
        static const auto c = ClassContract<SaveLike>()
                                  .Field("generalSave", &SaveLike::generalSave)
                                  .Field("boardSave", &SaveLike::boardSave)
                                  .Field("discoverySave", &SaveLike::discoverySave)
                                  .Field("taskSave", &SaveLike::taskSave)
                                  .Field("eventsSave", &SaveLike::eventsSave)
                                  .Field("playerMetadataSave", &SaveLike::playerMetadataSave)
                                  .Field("serverOverride", &SaveLike::serverOverride)
                                  .Extension(&SaveLike::unknownJsonFields);
        return c;
    }
};

// Used for making the text and for both typed benchmarks. Changing a setting can alter the
// document itself, and with it the figures of all four benchmarks.
JsonSettings SaveSettings() {
    JsonSettings settings;
    settings.defaultValueHandling = Platform::Json::DefaultValueHandling::Ignore;
    settings.typeNameHandling = Platform::Json::TypeNameHandling::Auto;
    return settings;
}

// A late-game save: a full board, long discovery and task lists, a few events, some unknown members.
SaveLike MakeSave() {
    SaveLike save;
    save.generalSave = std::make_shared<GeneralRecord>();
    *save.generalSave =
        GeneralRecord{42, 1234, 87, 100, 987654, 321, 637812345678901234, 637812345678901234, true, {}};
    save.boardSave = std::make_shared<BoardRecord>();
    save.boardSave->AreasOpened = 7;
    for (int i = 0; i < 1600; ++i) {
        ItemRecord item;
        // The two remainders repeat together only after 360 items, so there are 360 distinct
        // names. Item 45 becomes "Chain5_1": 45 % 40 is 5, and 45 % 9 is 0, plus 1.
        item.itemDataName = "Chain" + std::to_string(i % 40) + "_" + std::to_string(i % 9 + 1);
        item.x = i % 9;
        // Nine items to a row: item 1599, the last, lands at x 6, y 177.
        item.y = i / 9;
        item.charges = i % 5;
        // The flags and charges use different divisors, so records differ in which members hold
        // their default value. Item 0 is locked and in a bubble, item 1 is neither.
        item.isLocked = i % 3 == 0;
        item.isInBubble = i % 17 == 0;
        // The index is widened before the multiplication; as a 32-bit int the product would
        // overflow from item 215 on.
        item.spawnedAt = 637000000000000000 + int64_t{i} * 10'000'000;
        // 400 of the 1,600 items get a cooldown; for the others the optional stays empty.
        if (i % 4 == 0) {
            item.cooldownEnd = DateTime(637900000000000000 + int64_t{i}, DateTimeKind::Utc);
        }
        // 32 items carry a member that their table does not list, so the path for unknown members
        // runs inside a long array too.
        if (i % 50 == 0) {
            item.unknownJsonFields.Set("legacyTint",
                                       Platform::Json::JsonValue::object({{"r", 1}, {"g", 0.5}}));
        }
        save.boardSave->BoardItems.push_back(std::move(item));
    }
    save.discoverySave = std::make_shared<DiscoveryRecord>();
    for (int c = 0; c < 70; ++c) {
        DiscoveryState state;
        state.ItemType = "Chain" + std::to_string(c);
        for (int e = 0; e < 12; ++e) {
            // The first nine of the twelve entries are discovered; entries 0, 4 and 8 are new.
            state.DiscoveryStateEntryList.push_back(DiscoveryEntry{e < 9, e % 4 == 0, {}});
        }
        save.discoverySave->DiscoveryStateList.push_back(std::move(state));
    }
    save.taskSave = std::make_shared<TasksRecord>();
    for (int t = 0; t < 460; ++t) {
        // Of the 460 tasks, 66 are active, and the completion counts cycle through 0, 1 and 2.
        save.taskSave->Tasks.push_back(
            TaskRecord{"TildaRenovates" + std::to_string(t), t % 7 == 0, t % 3, {}});
        // Adds 92 names to the second list. They are made up separately and match no TaskID above.
        if (t % 5 == 0) {
            save.taskSave->DiscardedTasks.push_back("Daily" + std::to_string(t));
        }
    }
    save.eventsSave = std::make_shared<EventsRecord>();
    for (int e = 0; e < 60; ++e) {
        EventRecord event;
        event.Id = "event_" + std::to_string(e);
        // Each event starts one day after the one before and lasts seven, so neighbours overlap.
        // The half second in the base time gives the dates a fraction to write and read.
        event.StartTime = DateTime(2021, 3, 4, 5, 6, 7, 500, DateTimeKind::Utc).AddDays(e);
        event.EndTime = event.StartTime.AddDays(7);
        // Multiples of 10.25 are exact in binary, and they mix fractions with whole numbers: event
        // 1 scores 10.25, event 2 scores 20.5, event 4 scores 41.
        event.Score = e * 10.25;
        event.Progress = {{"milestone", e}, {"tokens", e * 3}};
        save.eventsSave->Events.push_back(std::move(event));
    }
    save.playerMetadataSave = std::make_shared<MetadataRecord>();
    save.playerMetadataSave->ApplicationSemanticVersion = "1.42.0";
    save.playerMetadataSave->SessionCount = 311;
    save.playerMetadataSave->DailySessionStartTime = DateTime(637812345678901234, DateTimeKind::Utc);
    save.playerMetadataSave->DailySessionLength = TimeSpan::FromSeconds(90);
    // An unknown member at the top level, with one object nested in another, unlike the flat one
    // on the items.
    save.unknownJsonFields.Set("futureFeatureSave", Platform::Json::JsonValue::object({{"x", {{"y", 1}}}}));
    return save;
}

// Built on the first call and kept. The benchmarks call it ahead of their loops, so making the
// text is not timed.
const std::string& SaveText() {
    static const std::string text = Platform::Json::ToJson(MakeSave(), SaveSettings());
    return text;
}

// The baseline for the typed read: the same text, but no records filled. The difference between
// the two shows what the member tables cost.
void BM_ObjectModelParse(benchmark::State& state) {
    const std::string& text = SaveText();
    for (auto _ : state) {
        auto value = Platform::Json::JsonValue::parse(text);
        // Keeps the compiler from dropping a result that nothing else uses. The value is also
        // destroyed within the pass, so freeing the tree is part of the time.
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // Counts in units of 1,024 bytes, to show whether the document is still near the size that the
    // budgets assume.
    state.counters["doc_kb"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_ObjectModelParse)->Unit(benchmark::kMillisecond);

void BM_TypedRead(benchmark::State& state) {
    const std::string& text = SaveText();
    const JsonSettings settings = SaveSettings();
    for (auto _ : state) {
        auto save = Platform::Json::FromJson<SaveLike>(text, settings);
        // A read that fails early would look fast, so the error is reported in place of a time and
        // the loop is left.
        if (!save.Ok()) {
            state.SkipWithError(save.Error().ToString().c_str());
            break;
        }
        benchmark::DoNotOptimize(save);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // Shown beside the measured time for comparison; nothing here fails when the budget is
    // exceeded.
    state.counters["budget_ms"] = 4;
}
BENCHMARK(BM_TypedRead)->Unit(benchmark::kMillisecond);

void BM_TypedWrite(benchmark::State& state) {
    // The records are built once and only read in the loop, so a pass covers the writing and
    // freeing of the text but not the making of the save.
    const SaveLike save = MakeSave();
    const JsonSettings settings = SaveSettings();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = Platform::Json::ToJson(save, settings);
        // Kept outside the loop because the text is gone by the time the byte count is needed. The
        // save never changes, so the last size stands for all passes.
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["budget_ms"] = 2;
}
BENCHMARK(BM_TypedWrite)->Unit(benchmark::kMillisecond);

void BM_ObjectModelDump(benchmark::State& state) {
    // Parsed once before the loop, so only the writing is timed. This is the counterpart of the
    // typed write, without records or member tables.
    const auto value = Platform::Json::JsonValue::parse(SaveText());
    for (auto _ : state) {
        std::string text = value.dump();
        benchmark::DoNotOptimize(text);
    }
    // Uses the length of the source text, the same count as the parse benchmark, so the two rates
    // rest on one document size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SaveText().size()));
}
BENCHMARK(BM_ObjectModelDump)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
