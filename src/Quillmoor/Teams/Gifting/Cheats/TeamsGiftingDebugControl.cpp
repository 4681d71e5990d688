/*
 * Answers the three slot questions from the gifting controller's current offer. The getters differ
 * only in the accessor they hand to SlotOf, which fetches the offer anew on each call. Nothing is
 * cached, so three calls in a row could see different offers if the controller changes its offer
 * in between.
 */
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControl.h"

#include <utility>

#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItemsCollection.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

namespace {

using Slot = const ITeamsGiftingRecommendedItemsCollection::ItemPtr& (
    ITeamsGiftingRecommendedItemsCollection::*)() const;

// The slot is a pointer to one of the collection's accessors, so the check for a missing offer is
// written once. No offer gives an empty option, the same for all three slots.
ITeamsGiftingDebugControl::ItemOption SlotOf(ITeamsGiftingController& controller, Slot slot) {
    const auto offer = controller.GetRecommendedItems().GetOrElse(nullptr);
    if (!offer) {
        return {};
    }
    return ITeamsGiftingDebugControl::ItemOption(((*offer).*slot)());
}

}  // namespace

TeamsGiftingDebugControl::TeamsGiftingDebugControl(
    std::shared_ptr<ITeamsGiftingController> teamsGiftingController)
    : teamsGiftingController(std::move(teamsGiftingController)) {}

TeamsGiftingDebugControl::ItemOption TeamsGiftingDebugControl::GetFirstSlotItem() {
    return SlotOf(*teamsGiftingController, &ITeamsGiftingRecommendedItemsCollection::First);
}

TeamsGiftingDebugControl::ItemOption TeamsGiftingDebugControl::GetSecondSlotItem() {
    return SlotOf(*teamsGiftingController, &ITeamsGiftingRecommendedItemsCollection::Second);
}

TeamsGiftingDebugControl::ItemOption TeamsGiftingDebugControl::GetThirdSlotItem() {
    return SlotOf(*teamsGiftingController, &ITeamsGiftingRecommendedItemsCollection::Third);
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
