/*
 * Carries a recommended offer to the gifting save as a command: the constructor keeps the offer,
 * and Execute later writes its ids.
 */
#pragma once

#include <memory>
#include <utility>

#include "Common/Option/Option.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItemsCollection.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingCommandBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Stores the offer's three item ids; none clears them.
class SetTeamsGiftingRecommendedItemsCommand final : public TeamsGiftingCommandBase {
public:
    using OfferOption =
        Tarnwick::Common::Option<std::shared_ptr<const ITeamsGiftingRecommendedItemsCollection>>;

    // Shares ownership of the offer, so it stays alive until the command has run.
    explicit SetTeamsGiftingRecommendedItemsCommand(OfferOption recommendedItems)
        : recommendedItems_(std::move(recommendedItems)) {}

protected:
    // Reads the ids at this point, not at construction.
    void Execute(TeamsGiftingSave& giftingSave) override;

private:
    OfferOption recommendedItems_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
