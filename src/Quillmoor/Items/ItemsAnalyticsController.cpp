/*
 * Turns item actions into analytics events and passes them to the analytics controller, each under
 * its event interface. Every send method builds one immutable event and hands it over at once;
 * nothing is queued or remembered here.
 */
#include "Quillmoor/Items/ItemsAnalyticsController.h"

#include <utility>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Items/IBackPackActionAnalyticsEvent.h"
#include "Quillmoor/Items/IItemStarLevelFeatureUnlockedAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Items {

ItemsAnalyticsController::ItemsAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {}

// Packing and unpacking share one event type, and only the event name passed to the constructor
// tells them apart.
void ItemsAnalyticsController::SendBackpackPackAction(const std::string& itemID) {
    analyticsController_->HandleSignal<IBackPackActionAnalyticsEvent>(
        std::make_shared<const BackPackActionAnalyticsEvent>(PACK_ACTION_EVENT_NAME, itemID));
}

void ItemsAnalyticsController::SendBackpackUnpackAction(const std::string& itemID) {
    analyticsController_->HandleSignal<IBackPackActionAnalyticsEvent>(
        std::make_shared<const BackPackActionAnalyticsEvent>(UNPACK_ACTION_EVENT_NAME, itemID));
}

// The event is built without arguments, so no item is named to it.
void ItemsAnalyticsController::SendItemStarLevelFeatureUnlocked() {
    analyticsController_->HandleSignal<IItemStarLevelFeatureUnlockedAnalyticsEvent>(
        std::make_shared<const ItemStarLevelFeatureUnlockedAnalyticsEvent>());
}

}  // namespace Tarnwick::Quillmoor::Items
