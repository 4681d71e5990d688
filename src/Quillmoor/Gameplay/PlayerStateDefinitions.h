#pragma once

#include <cstdint>

#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Common {

// Shared definitions of the player's state that several features read.
class PlayerStateDefinitions {
public:
    PlayerStateDefinitions() = delete;

    // The kinds of rewarded advert that are limited per interval; stored as their numbers.
    enum class AdLimitType : int32_t { ShipmentTrack = 0, FlashSale = 1, EnergyRefill = 2, PopBubble = 3 };

    // A configured limit: adverts of a type allowed per interval.
    class AdLimitSetting {
    public:
        AdLimitType Type = AdLimitType::ShipmentTrack;
        int32_t Amount = 0;
        int32_t RefreshIntervalSeconds = 0;

        static const Platform::Json::ClassContract<AdLimitSetting>& JsonContract();
    };

    // One saved counter of the ad sub-save: adverts of a type (and extra key, such as a shipment track)
    // watched in the current interval.
    class AdLimitModel {
    public:
        AdLimitType Type = AdLimitType::ShipmentTrack;
        int32_t Amount = 0;
        // When the counter was created or last cleared.
        Platform::DateTime Date;
        int32_t AdditionalData = 0;
        int32_t IntervalHours = 0;

        static const Platform::Json::ClassContract<AdLimitModel>& JsonContract();

    private:
        Platform::Json::ExtensionData unknownJsonFields;
    };
};

}  // namespace Tarnwick::Quillmoor::Common
