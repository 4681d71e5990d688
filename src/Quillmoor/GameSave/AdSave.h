#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyAdSave.h"
#include "Quillmoor/Gameplay/PlayerStateDefinitions.h"

namespace Tarnwick::Quillmoor::GameSave {

// What the rewarded-advert features remember between runs. The counter list may be missing in a save
// (written as null); the counter commands then leave it alone.
class AdSave : public IReadOnlyAdSave {
public:
    using AdLimitList = std::vector<std::shared_ptr<Common::PlayerStateDefinitions::AdLimitModel>>;

    // None removes the member.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> NextEnergyAdAvailableTime() const override;
    void SetNextEnergyAdAvailableTime(const Tarnwick::Common::Option<Platform::DateTime>& value);
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> NextBubbleAdAvailableTime() const override;
    void SetNextBubbleAdAvailableTime(const Tarnwick::Common::Option<Platform::DateTime>& value);
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> LastCreatorCooldownSkipAdPlayedTime()
        const override;
    void SetLastCreatorCooldownSkipAdPlayedTime(const Tarnwick::Common::Option<Platform::DateTime>& value);

    // The stored list itself (none while the save holds no list); setting none stores a new empty list.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<AdLimitList>> AdLimits() { return adLimits_; }
    [[nodiscard]] ReadOnlyRecordList<Common::PlayerStateDefinitions::AdLimitModel> AdLimits() const override;
    void SetAdLimits(const Tarnwick::Common::Option<std::shared_ptr<AdLimitList>>& value);

    [[nodiscard]] int32_t ImpressionCount() const override { return impressionCount_; }
    void SetImpressionCount(int32_t value) { impressionCount_ = value; }

    static const Platform::Json::ClassContract<AdSave>& JsonContract();

private:
    std::optional<Platform::DateTime> nextEnergyAdAvailableTime_;
    std::optional<Platform::DateTime> nextBubbleAdAvailableTime_;
    std::optional<Platform::DateTime> lastCreatorCooldownSkipAdPlayedTime_;
    std::shared_ptr<AdLimitList> adLimits_ = std::make_shared<AdLimitList>();
    int32_t impressionCount_ = 0;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
