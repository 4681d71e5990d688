#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Reactive/IReadOnlyReactiveProperty.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Team gifting as other screens ask about it. Not bound until gifting lands.
class ITeamsGiftingController {
public:
    virtual ~ITeamsGiftingController() = default;

    // Teams and gifting are both switched on by configuration.
    [[nodiscard]] virtual bool IsFeatureEnabled() const = 0;
    // The player has a help request that is complete or not yet decayed.
    virtual Platform::Async::Task<bool> HasCurrentUserActiveHelpRequest(
        Platform::Async::CancellationToken ct) = 0;
    // The player has a help request ready to claim; heard at once on subscription.
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<bool>&
    HasCurrentUserClaimableRequest() const = 0;

protected:
    ITeamsGiftingController() = default;
    ITeamsGiftingController(const ITeamsGiftingController&) = default;
    ITeamsGiftingController& operator=(const ITeamsGiftingController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
