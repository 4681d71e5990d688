#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Reactive/IReadOnlyReactiveProperty.h"
#include "Quillmoor/Teams/Gifting/IReadOnlyTeamsGiftingHelpRequest.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItem.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItemsCollection.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Team gifting: whether it is on, the team's help requests (cached five minutes), the player's four
// operations and the three items the request popup offers.
class ITeamsGiftingController {
public:
    using RequestPtr = std::shared_ptr<const IReadOnlyTeamsGiftingHelpRequest>;
    using OfferOption =
        Tarnwick::Common::Option<std::shared_ptr<const ITeamsGiftingRecommendedItemsCollection>>;

    virtual ~ITeamsGiftingController() = default;

    // Teams and gifting are both switched on by configuration.
    [[nodiscard]] virtual bool IsFeatureEnabled() const = 0;
    // Draws, saves and returns a new offer; none when a slot has no item.
    virtual OfferOption UpdateRecommendedItems() = 0;
    // The team's requests that have not decayed (a complete one never does); empty on any failure.
    virtual Platform::Async::Task<std::vector<RequestPtr>> GetHelpRequestsCached(
        Platform::Async::CancellationToken ct) = 0;
    // Asks the team for the item: true only when the server made the request.
    virtual Platform::Async::Task<bool> RequestHelp(std::shared_ptr<const ITeamsGiftingRecommendedItem> item,
                                                    Platform::Async::CancellationToken ct) = 0;
    // Helps a team mate's request: whether it went through, and the coins it paid.
    virtual Platform::Async::Task<std::pair<bool, int32_t>> GiveHelp(
        RequestPtr helpRequest, Platform::Async::CancellationToken ct) = 0;
    // Cancels the player's own request once they confirm.
    virtual Platform::Async::Task<bool> CancelHelpRequest(RequestPtr helpRequest,
                                                          Platform::Async::CancellationToken ct) = 0;
    // Claims the player's own complete request and shows the item.
    virtual Platform::Async::Task<bool> ClaimHelpRequest(RequestPtr helpRequest,
                                                         Platform::Async::CancellationToken ct) = 0;
    // The player has a help request ready to claim; heard at once on subscription.
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<bool>&
    HasCurrentUserClaimableRequest() const = 0;
    // The offer in force, loaded from the save or drawn anew.
    virtual OfferOption GetRecommendedItems() = 0;
    // The player has a help request that is complete or not yet decayed.
    virtual Platform::Async::Task<bool> HasCurrentUserActiveHelpRequest(
        Platform::Async::CancellationToken ct) = 0;
    // The cached requests were dropped: listeners fetch again.
    [[nodiscard]] virtual Platform::Event<>& CachedTeamsGiftingStateInvalidated() = 0;

protected:
    ITeamsGiftingController() = default;
    ITeamsGiftingController(const ITeamsGiftingController&) = default;
    ITeamsGiftingController& operator=(const ITeamsGiftingController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
