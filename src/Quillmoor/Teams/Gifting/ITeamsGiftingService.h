#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Teams/Gifting/IReadOnlyTeamsGiftingHelpRequest.h"
#include "Quillmoor/Teams/Gifting/IReadOnlyTeamsGiftingState.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItem.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The gifting calls on the game server. A failure of any kind is logged here and answers the operation's
// empty result; the server's rules (who may help, how often, who may claim) are the server's alone.
class ITeamsGiftingService {
public:
    using RequestPtr = std::shared_ptr<const IReadOnlyTeamsGiftingHelpRequest>;
    using RequestOption = Tarnwick::Common::Option<RequestPtr>;
    using StateOption = Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyTeamsGiftingState>>;

    virtual ~ITeamsGiftingService() = default;

    // The player's new request for the item, living `decayDuration` (whole seconds).
    virtual Platform::Async::Task<RequestOption> AskHelp(
        std::shared_ptr<const ITeamsGiftingRecommendedItem> item, Platform::TimeSpan decayDuration,
        Platform::Async::CancellationToken ct) = 0;
    // Helps a team mate's request; the request as it stands after the help.
    virtual Platform::Async::Task<RequestOption> GiveHelp(RequestPtr helpRequest,
                                                          Platform::Async::CancellationToken ct) = 0;
    // Cancels the player's own request: true when the server took the call.
    virtual Platform::Async::Task<bool> CancelHelp(Platform::Async::CancellationToken ct) = 0;
    // Claims the player's own complete request.
    virtual Platform::Async::Task<bool> ClaimRequest(Platform::Async::CancellationToken ct) = 0;
    // The requests of the player's team.
    virtual Platform::Async::Task<StateOption> GetRequests(Platform::Async::CancellationToken ct) = 0;

protected:
    ITeamsGiftingService() = default;
    ITeamsGiftingService(const ITeamsGiftingService&) = default;
    ITeamsGiftingService& operator=(const ITeamsGiftingService&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
