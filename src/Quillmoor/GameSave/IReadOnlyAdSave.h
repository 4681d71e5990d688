#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/ReadOnlyRecordList.h"
#include "Quillmoor/Gameplay/PlayerStateDefinitions.h"

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the rewarded-advert state: when the energy and bubble adverts may be offered
// again, the last generator skip by advert, the per-type advert counters (empty while the save holds no
// list) and the impression count.
class IReadOnlyAdSave {
public:
    virtual ~IReadOnlyAdSave() = default;

    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> NextEnergyAdAvailableTime() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> NextBubbleAdAvailableTime() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> LastCreatorCooldownSkipAdPlayedTime()
        const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<Common::PlayerStateDefinitions::AdLimitModel> AdLimits()
        const = 0;
    [[nodiscard]] virtual int32_t ImpressionCount() const = 0;

protected:
    IReadOnlyAdSave() = default;
    IReadOnlyAdSave(const IReadOnlyAdSave&) = default;
    IReadOnlyAdSave& operator=(const IReadOnlyAdSave&) = default;
    IReadOnlyAdSave(IReadOnlyAdSave&&) = default;
    IReadOnlyAdSave& operator=(IReadOnlyAdSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
