/*
 * Decides what an item merges into while events run, by searching the merge overrides in the
 * config rows of the active events. GetMergeOutput returns just the output's ID, and
 * GetMergeOutputOrDefault builds on it to look up that item's settings. Both ask the controller
 * for the active events on each call and keep no result between calls.
 */
#include "Quillmoor/Events/EventItemMergeOutputStrategy.h"

#include <utility>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventItemsConfigAttribute.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Events {

EventItemMergeOutputStrategy::EventItemMergeOutputStrategy(
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<IEventsController> eventsController)
    : itemSettingsAggregate_(std::move(itemSettingsAggregate)),
      eventsController_(std::move(eventsController)) {}

Tarnwick::Common::Option<std::string> EventItemMergeOutputStrategy::GetMergeOutput(
    std::string_view itemID) const {
    for (const auto& event : eventsController_->GetActiveEvents()) {
        if (!event) {
            continue;
        }
        // A missing config row and a row without items both end as null here, so such an event is
        // passed over and the search goes on.
        const auto row = eventsController_->GetConfig(event->Identifier()).GetOrElse(nullptr);
        const auto items = row ? row->Items().GetOrElse(nullptr) : nullptr;
        if (!items) {
            continue;
        }
        for (const auto& mergeOverride : items->MergeOverrides()) {
            if (mergeOverride.ItemID() == itemID) {
                return mergeOverride.OutputItemID();
            }
        }
    }
    return {};
}

Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
EventItemMergeOutputStrategy::GetMergeOutputOrDefault(std::string_view itemID) const {
    const auto output = GetMergeOutput(itemID);
    if (output.HasValue()) {
        return itemSettingsAggregate_->GetItemSettings(output.GetOrElse(std::string()));
    }
    // With no override the failure is logged and the result is empty; no other item is
    // substituted.
    TWDebug::LogError(fmt::format("{0} cannot provide output for {1}", FullTypeName, itemID));
    return {};
}

}  // namespace Tarnwick::Quillmoor::Events
