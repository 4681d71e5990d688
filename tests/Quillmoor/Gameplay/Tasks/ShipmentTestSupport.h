#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentTrackData.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskSettings.h"
#include "Support/FakeTimeController.h"
#include "TaskTestSupport.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::Testing {

// A shipment row on a track and its level range, with reward entries {id, probability}.
inline TimeTaskSettings ShipmentRow(std::string taskId, int32_t track, int32_t minLevel = 1,
                                    int32_t maxLevel = 99,
                                    std::vector<std::pair<std::string, float>> rewards = {},
                                    int32_t deliveryTimeSeconds = 3600) {
    TimeTaskSettings row;
    row.TaskId = std::move(taskId);
    row.Track = track;
    row.MinLevel = minLevel;
    row.MaxLevel = maxLevel;
    row.DeliveryTimeSeconds = deliveryTimeSeconds;
    for (auto& [id, probability] : rewards) {
        row.Rewards.push_back(TimeTaskSettings::Entry{std::move(id), 1, 0, probability});
    }
    return row;
}

inline std::shared_ptr<const ShipmentTrackData> Tracks(const std::vector<int32_t>& unlockLevels) {
    auto tracks = std::make_shared<ShipmentTrackData>();
    for (std::size_t index = 0; index < unlockLevels.size(); ++index) {
        tracks->ShipmentTracks.push_back(
            TimeTaskTrackConfig{static_cast<int32_t>(index), unlockLevels[index]});
    }
    return tracks;
}

// The shipments over a save in memory, on a clock that stands at `now`; the draw of a track's row takes
// `drawIndex` (kept in range) and records the candidate counts it was offered.
struct ShipmentWorld {
    explicit ShipmentWorld(const std::string& taskSave = "", std::vector<TimeTaskSettings> rows = {},
                           const std::vector<int32_t>& unlockLevels = {5, 8}) {
        saves = std::make_shared<MemorySaveController>(SaveWithTasks(taskSave));
        clock->SetUtcNow(now);
        Rebuild(std::move(rows), unlockLevels);
    }

    void Rebuild(std::vector<TimeTaskSettings> rows, const std::vector<int32_t>& unlockLevels) {
        aggregate = std::make_shared<TimeTaskAggregate>(
            std::make_shared<const std::vector<TimeTaskSettings>>(std::move(rows)), Tracks(unlockLevels),
            saves, clock, [this](int32_t count) {
                drawCounts.push_back(count);
                return drawIndex;
            });
    }

    // A far-off moment, so a query that read the device clock instead would be plainly wrong.
    Platform::DateTime now = Platform::DateTime(2041, 3, 4, 12, 0, 0, 0, Platform::DateTimeKind::Utc);
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<MemorySaveController> saves;
    std::shared_ptr<TimeTaskAggregate> aggregate;
    int32_t drawIndex = 0;
    std::vector<int32_t> drawCounts;
};

// A saved shipment as the task sub-save writes it; times as ticks.
inline std::string ShipmentJson(const std::string& taskId, int32_t track, bool started = false,
                                int64_t startTicks = 0, int64_t endTicks = 0) {
    std::string json = R"({"TaskId":")" + taskId + R"(","Track":)" + std::to_string(track);
    if (started) {
        json += R"(,"StartedDelivery":true,"StartDeliveryTime":)" + std::to_string(startTicks) +
                R"(,"EndDeliveryTime":)" + std::to_string(endTicks);
    }
    return json + "}";
}

inline std::string ShipmentSave(const std::vector<std::string>& shipments) {
    std::string json = R"({"ShipmentTasks":[)";
    for (std::size_t index = 0; index < shipments.size(); ++index) {
        json += (index > 0 ? "," : "") + shipments[index];
    }
    return json + "]}";
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::Testing
