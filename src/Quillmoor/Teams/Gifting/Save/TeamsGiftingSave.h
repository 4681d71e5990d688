#pragma once

#include <memory>
#include <optional>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/Gifting/Save/IReadOnlyTeamsGiftingSave.h"
#include "Quillmoor/Teams/Gifting/Save/TeamsGiftingRecommendedItemsSave.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The "giftingSave" of the teams sub-save. Absent members are left out; members this class does not know
// are written back unchanged. Setting none removes a member.
class TeamsGiftingSave final : public IReadOnlyTeamsGiftingSave {
public:
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> LastHelpRequestTime() const override;
    // Stored as the time's ticks.
    void SetLastHelpRequestTime(const Tarnwick::Common::Option<Platform::DateTime>& value);
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyTeamsGiftingRecommendedItemsSave>>
    RecommendedItems() const override;
    void SetRecommendedItems(
        const Tarnwick::Common::Option<std::shared_ptr<TeamsGiftingRecommendedItemsSave>>& value);
    [[nodiscard]] bool HasSeenRequestPopupTutorial() const override { return hasSeenRequestPopupTutorial_; }
    void SetHasSeenRequestPopupTutorial(bool value) { hasSeenRequestPopupTutorial_ = value; }

    static const Platform::Json::ClassContract<TeamsGiftingSave>& JsonContract();

private:
    std::optional<Platform::DateTime> lastHelpRequestTime_;
    std::shared_ptr<TeamsGiftingRecommendedItemsSave> recommendedItems_;
    bool hasSeenRequestPopupTutorial_ = false;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
