/*
 * Holds the item part of an event's config row: the items to take away when the event ends and the
 * merge results it changes while running.
 */
#pragma once

#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Events/IEventItemsConfigAttribute.h"

namespace Tarnwick::Quillmoor::Events {

// "Items" of an "EventsConfig" row: {"RemovedItems", "MergeOverrides"}.
class EventItemsConfigAttribute final : public IEventItemsConfigAttribute {
public:
    std::vector<Gameplay::Data::ItemIdentifierConfig> removedItems;
    std::vector<MergeOverrideConfig> mergeOverrides;

    [[nodiscard]] const std::vector<Gameplay::Data::ItemIdentifierConfig>& RemovedItems() const override {
        // The reference points into this object, so a caller must keep the attribute alive while
        // using it.
        return removedItems;
    }
    [[nodiscard]] const std::vector<MergeOverrideConfig>& MergeOverrides() const override {
        return mergeOverrides;
    }

    static const Platform::Json::ClassContract<EventItemsConfigAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Events
