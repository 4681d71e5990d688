#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Events {

// An item an event names: one it takes off the board when it ends.
struct EventItemConfig {
    std::string Identifier;

    static const Platform::Json::ClassContract<EventItemConfig>& JsonContract();
};

// While the event runs, merging ItemID gives OutputItemID.
struct EventMergeOverrideConfig {
    std::string ItemID;
    std::string OutputItemID;

    static const Platform::Json::ClassContract<EventMergeOverrideConfig>& JsonContract();
};

// The items section of an event.
struct EventItemsConfig {
    std::vector<EventItemConfig> RemovedItems;
    std::vector<EventMergeOverrideConfig> MergeOverrides;

    static const Platform::Json::ClassContract<EventItemsConfig>& JsonContract();
};

// One configured live event, as the item features read it.
class IEventConfig {
public:
    virtual ~IEventConfig() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    [[nodiscard]] virtual const std::optional<EventItemsConfig>& Items() const = 0;

protected:
    IEventConfig() = default;
    IEventConfig(const IEventConfig&) = default;
    IEventConfig& operator=(const IEventConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
