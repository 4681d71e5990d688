#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// One row of the configuration table "ShipmentTasks": a shipment that may be drawn for a track.
class TimeTaskSettings {
public:
    // A candidate reward item of the shipment.
    struct Entry {
        std::string RewardId;
        // Carried by the table and not read.
        int32_t Amount = 0;
        // The reward's resource kind as the table gives it (a number); carried and not read.
        int32_t ResourceType = 0;
        // Chance from 0 to 1 that the entry is drawn.
        float Probability = 0.0f;

        static const Platform::Json::ClassContract<Entry>& JsonContract();
    };

    std::string TaskId;
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    int32_t Track = 0;
    int32_t DeliveryReward = 0;
    std::vector<Entry> Rewards;
    int32_t DeliveryTimeSeconds = 0;

    static const Platform::Json::ClassContract<TimeTaskSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
