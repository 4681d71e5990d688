/*
 * Wraps another item source lookup and drops the sources that events remove while those events are
 * not active. The removed items are resolved once from the configurations and cached by event
 * identifier. Each query then reads the active events afresh, joins the removed items of the
 * inactive ones and filters the wrapped result against that set. Items are compared by pointer, so
 * the wrapped lookup has to return the same objects that the items configuration holds.
 */
#include "Quillmoor/Items/ItemSourceInfo/EventItemsExcludingControllerFilter.h"

#include <algorithm>
#include <utility>

#include "Quillmoor/Events/EventsConfig.h"
#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventItemsConfigAttribute.h"
#include "Quillmoor/Events/IEventsConfig.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/IItemsConfig.h"

namespace Tarnwick::Quillmoor::Items::ItemSourceInfo::EventItemsExcluding {

using ItemPtr = std::shared_ptr<const Gameplay::Data::IItemData>;

// A null events configuration becomes an empty one, so nothing is excluded. The items
// configuration and the wrapped lookup are dereferenced unchecked and must not be null.
ControllerFilter::ControllerFilter(std::shared_ptr<Events::IEventsConfig> eventsConfig,
                                   std::shared_ptr<Events::IEventsController> eventsController,
                                   std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
                                   std::shared_ptr<IItemSourceInfoController> wrapped)
    : eventsConfig_(eventsConfig ? std::move(eventsConfig)
                                 : std::make_shared<Events::EventsConfig>(
                                       std::vector<std::shared_ptr<const Events::IEventConfig>>{})),
      eventsController_(std::move(eventsController)),
      itemsConfig_(std::move(itemsConfig)),
      wrapped_(std::move(wrapped)) {}

// Filled on the first query and then kept, so later configuration changes are not seen.
const std::map<std::string, LookupEntry>& ControllerFilter::Lookup() {
    if (eventItemsLookup_) {
        return *eventItemsLookup_;
    }
    const auto items = itemsConfig_->ItemConfigs();
    std::map<std::string, LookupEntry> lookup;
    for (const auto& event : eventsConfig_->Configs()) {
        auto& entry = lookup[event->Identifier()];
        for (const auto& eventItems : event->Items()) {
            for (const auto& removed : eventItems->RemovedItems()) {
                // Ids are compared exactly, and a removed id that matches no item is left out.
                const auto found = std::find_if(items.begin(), items.end(), [&removed](const ItemPtr& item) {
                    return item->ID() == removed.Identifier();
                });
                if (found != items.end()) {
                    entry.RemovedItems.insert(*found);
                }
            }
        }
    }
    eventItemsLookup_ = std::move(lookup);
    return *eventItemsLookup_;
}

std::vector<ItemPtr> ControllerFilter::GetItemSources(std::string_view itemID) {
    const auto& lookup = Lookup();
    std::set<std::string> active;
    // Without an events controller no event runs.
    if (eventsController_) {
        for (const auto& save : eventsController_->GetActiveEvents()) {
            active.insert(save->Identifier());
        }
    }
    // One inactive event is enough to exclude an item: if A and B both remove it and only A is
    // active, it is still dropped.
    std::set<ItemPtr> excluded;
    for (const auto& [identifier, entry] : lookup) {
        if (!active.contains(identifier)) {
            excluded.insert(entry.RemovedItems.begin(), entry.RemovedItems.end());
        }
    }
    std::vector<ItemPtr> sources;
    // Keeps the wrapped order and the first of repeated sources.
    for (const auto& source : wrapped_->GetItemSources(itemID)) {
        if (!excluded.contains(source) &&
            std::find(sources.begin(), sources.end(), source) == sources.end()) {
            sources.push_back(source);
        }
    }
    return sources;
}

}  // namespace Tarnwick::Quillmoor::Items::ItemSourceInfo::EventItemsExcluding
