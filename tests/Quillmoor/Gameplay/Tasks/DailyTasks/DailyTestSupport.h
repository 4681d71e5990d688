/*
 * Builds the small worlds the daily task tests run in: chain rows, reward entries, saved models
 * and a fixed catalogue of tasks, joined in DailyWorld around a real DailyTaskAggregate. The save
 * lives in memory, the player's level and the clock are fakes, and the generator has a fixed seed,
 * so a test gives the same result on any day and in any time zone. A world also replaces the
 * global device clock and resets it on destruction.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Platform/Core/Random.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Config/LevelRestrictionConfig.h"
#include "Quillmoor/Config/LevelRestrictionConfigAttribute.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskConfig.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskDataConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks::Testing {

using namespace Tasks::Testing;  // NOLINT(google-build-using-namespace): the task fixtures

// Monday 5 January 2026, 10:00 local.
inline Platform::DateTime MondayLocal(int hour = 10, int minute = 0) {
    return {2026, 1, 5, hour, minute, 0, 0, Platform::DateTimeKind::Local};
}

// Day numbers start with 1 for Monday and 2 for Tuesday, with 0 for Sunday. They are cast without
// a range check, and an empty list makes a chain that runs on no day.
inline std::vector<Platform::DayOfWeek> Days(std::initializer_list<int> days) {
    std::vector<Platform::DayOfWeek> result;
    for (const int day : days) {
        result.push_back(static_cast<Platform::DayOfWeek>(day));
    }
    return result;
}

inline std::vector<Platform::DayOfWeek> EveryDay() {
    return Days({0, 1, 2, 3, 4, 5, 6});
}

// A lower bound: below `level` the chain `fallback` is given instead.
inline std::shared_ptr<Config::LevelRestrictionConfigAttribute> Below(int32_t level, std::string fallback,
                                                                      bool enabled = true) {
    return std::make_shared<Config::LevelRestrictionConfigAttribute>(
        enabled, std::make_shared<Config::LevelRestrictionConfig>(level, std::move(fallback)), nullptr);
}

inline std::shared_ptr<const IDailyTaskDataConfig> Chain(
    std::string id, std::vector<std::string> tasks, std::vector<Platform::DayOfWeek> days = EveryDay(),
    std::vector<DailyTaskDataRewardEntry> rewards = {},
    std::shared_ptr<Config::LevelRestrictionConfigAttribute> restriction = nullptr) {
    // The constructor takes the rewards before the days, the reverse of this helper, whose order
    // lets tests leave out the rewards and the restriction.
    return std::make_shared<DailyTaskDataConfig>(std::move(id), std::move(tasks), std::move(rewards),
                                                 std::move(days), std::move(restriction));
}

// The chance comes second because tests set it most; the type and amount default to one item.
// Currency entries pass an empty id with a type and an amount.
inline DailyTaskDataRewardEntry Entry(
    std::string id, float probability,
    DailyTaskDataRewardEntry::ResourceTypeEnum type = DailyTaskDataRewardEntry::ResourceTypeEnum::Item,
    int32_t amount = 1) {
    return {std::move(id), amount, type, probability};
}

// A saved model as the save writes it: the deadline in ticks.
inline std::string ModelJson(const std::string& id, int32_t completed, const Platform::DateTime& deadline) {
    // Bare ticks carry no zone, which is why a local deadline doesn't come back tagged Local. A
    // count of 0 is written out here, though the game leaves it out for a new model.
    return R"({"Identifier":")" + id + R"(","CompletedTaskCount":)" + std::to_string(completed) +
           R"(,"Deadline":)" + std::to_string(deadline.Ticks()) + R"(,"HasMigratedEndTimeToDeadline":true})";
}

// Daily definitions: "DailyA" 1-3 (wanting "Tool1"), "DailyB" 1-2 and "DailyC" 1.
inline constexpr const char* kDailyCatalogue = R"([
  {"Type": "DailyA", "Level": 1, "characterName": "Bram", "WantedItems": ["Tool1"], "RewardCoins": 10, "RewardExperience": 5, "ChainType": "Daily"},
  {"Type": "DailyA", "Level": 2, "characterName": "Bram", "WantedItems": ["Tool1"], "RewardCoins": 20, "RewardExperience": 5, "ChainType": "Daily"},
  {"Type": "DailyA", "Level": 3, "characterName": "Bram", "WantedItems": ["Tool1"], "RewardCoins": 30, "RewardExperience": 10, "ChainType": "Daily"},
  {"Type": "DailyB", "Level": 1, "characterName": "Marla", "WantedItems": ["Tool1"], "RewardCoins": 10, "RewardExperience": 5, "ChainType": "Daily"},
  {"Type": "DailyB", "Level": 2, "characterName": "Marla", "WantedItems": ["Tool1"], "RewardCoins": 10, "RewardExperience": 5, "ChainType": "Daily"},
  {"Type": "DailyC", "Level": 1, "characterName": "Tilda", "WantedItems": ["Tool1"], "RewardCoins": 10, "RewardExperience": 5, "ChainType": "Daily"},
  {"Type": "Loose", "Level": 1, "characterName": "Tilda", "WantedItems": ["Tool1"], "RewardCoins": 10, "RewardExperience": 5, "ChainType": "Daily"},
  {"Type": "Story", "Level": 1, "characterName": "Tilda", "WantedItems": ["Tool1"], "RewardCoins": 10, "RewardExperience": 5, "ChainType": "Task"}
])";

// The daily aggregate over a save in memory, a clock standing at a set local time in a pinned zone, and a
// generator of a fixed seed.
class DailyWorld {
public:
    // The device clock's 08:00 UTC plus the default zone of two hours is 10:00 local, the same
    // moment as MondayLocal(), so device and game clock agree at the start.
    explicit DailyWorld(std::vector<std::shared_ptr<const IDailyTaskDataConfig>> chains,
                        const std::string& taskSave = R"({"Tasks":[]})", Platform::TimeSpan zone = {2, 0, 0})
        : device(std::make_shared<Platform::FakeDeviceClock>(
              Platform::DateTime(2026, 1, 5, 8, 0, 0, 0, Platform::DateTimeKind::Utc), zone)),
          saves(std::make_shared<MemorySaveController>(SaveWithTasks(taskSave))),
          assets(Catalogue(kDailyCatalogue)),
          settings(std::make_shared<TaskSettingsAggregate>(assets)),
          configs(std::make_shared<DailyTaskAggregate::Configs>(std::move(chains))) {
        // Has to come before SetLocalNow below, whose conversion to UTC depends on the pinned
        // zone.
        Platform::DeviceClock::Set(device);
        // The player starts exactly at the unlock level, so daily tasks are open unless a test
        // lowers it. The aggregate shares the level object, so later changes to it take effect.
        config->UnlockLevel = 8;
        level->level = 8;
        aggregate = std::make_shared<DailyTaskAggregate>(configs, config, level, settings, clock, saves);
        aggregate->SetRandom(random);
        SetLocalNow(MondayLocal());
    }
    // The device clock is global, so leaving it set would carry this world's time into the next
    // test. When one test holds two worlds, the one built later has its clock in force.
    ~DailyWorld() { Platform::DeviceClock::Reset(); }
    // A copy would reset the global clock when it was destroyed, while the first world was still
    // in use.
    DailyWorld(const DailyWorld&) = delete;
    DailyWorld& operator=(const DailyWorld&) = delete;

    // The game clock stands at this local wall-clock time.
    void SetLocalNow(const Platform::DateTime& local) {
        // SpecifyKind changes the tag and not the time, so the digits passed in are read as local:
        // 10:00 becomes 08:00 UTC at two hours ahead. The device clock doesn't move with it.
        clock->SetUtcNow(local.SpecifyKind(Platform::DateTimeKind::Local).ToUniversalTime());
    }

    // The saved models as JSON.
    [[nodiscard]] Platform::Json::JsonValue Models() const {
        // Parsed anew on each call, so it shows the save as it is now. A save without daily models
        // gives an empty array, and tests can ask for its size without a check.
        const auto json = Platform::Json::JsonValue::parse(saves->SubSaveJson("taskSave"));
        return json.is_object() && json.contains("DailyTasks") ? json["DailyTasks"]
                                                               : Platform::Json::JsonValue::array();
    }

    std::shared_ptr<Platform::FakeDeviceClock> device;
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<MemorySaveController> saves;
    // Declared before `settings`, which is built from it: members are initialised in the order of
    // their declaration, not in that of the constructor's list.
    std::shared_ptr<TaskDataAssets> assets;
    std::shared_ptr<TaskSettingsAggregate> settings;
    std::shared_ptr<DailyTaskAggregate::Configs> configs;
    std::shared_ptr<DailyTaskConfig> config = std::make_shared<DailyTaskConfig>();
    std::shared_ptr<FakeLevel> level = std::make_shared<FakeLevel>();
    // Static so that a test can build its own generator from the same seed and foretell a draw.
    static constexpr uint64_t kSeed = 20260105;
    Platform::Random random{kSeed};
    // Filled in the constructor's body, once the objects it is given exist and the level and
    // unlock level are set.
    std::shared_ptr<DailyTaskAggregate> aggregate;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks::Testing
