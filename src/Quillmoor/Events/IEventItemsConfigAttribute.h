#pragma once

#include <vector>

#include "Quillmoor/Events/MergeOverrideConfig.h"
#include "Quillmoor/Gameplay/Data/ItemIdentifierConfig.h"

namespace Tarnwick::Quillmoor::Events {

// The items an event takes back when it ends, and the merges it changes while it runs.
class IEventItemsConfigAttribute {
public:
    virtual ~IEventItemsConfigAttribute() = default;

    [[nodiscard]] virtual const std::vector<Gameplay::Data::ItemIdentifierConfig>& RemovedItems() const = 0;
    [[nodiscard]] virtual const std::vector<MergeOverrideConfig>& MergeOverrides() const = 0;

protected:
    IEventItemsConfigAttribute() = default;
    IEventItemsConfigAttribute(const IEventItemsConfigAttribute&) = default;
    IEventItemsConfigAttribute& operator=(const IEventItemsConfigAttribute&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
