#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/Teams/Gifting/Save/IReadOnlyTeamsGiftingRecommendedItemsSave.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The player's gifting: when they last asked the team, the offer of the request popup, and whether its
// first-time tutorial was shown.
class IReadOnlyTeamsGiftingSave {
public:
    virtual ~IReadOnlyTeamsGiftingSave() = default;

    // UTC; none when no time is stored.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> LastHelpRequestTime() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<
        std::shared_ptr<const IReadOnlyTeamsGiftingRecommendedItemsSave>>
    RecommendedItems() const = 0;
    [[nodiscard]] virtual bool HasSeenRequestPopupTutorial() const = 0;

protected:
    IReadOnlyTeamsGiftingSave() = default;
    IReadOnlyTeamsGiftingSave(const IReadOnlyTeamsGiftingSave&) = default;
    IReadOnlyTeamsGiftingSave& operator=(const IReadOnlyTeamsGiftingSave&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
