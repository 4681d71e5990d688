#pragma once

#include <optional>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Events/IEventConfig.h"

namespace Tarnwick::Quillmoor::Events {

// A row of the configuration table "EventsConfig".
class EventConfig final : public IEventConfig {
public:
    std::string identifier;
    std::optional<EventItemsConfig> items;

    [[nodiscard]] const std::string& Identifier() const override { return identifier; }
    [[nodiscard]] const std::optional<EventItemsConfig>& Items() const override { return items; }

    static const Platform::Json::ClassContract<EventConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Events
