/*
 * Gives access to the whole events table as shared, read-only rows.
 */
#pragma once

#include <memory>
#include <vector>

namespace Tarnwick::Quillmoor::Events {

class IEventConfig;

// Every configured live event, in table order.
class IEventsConfig {
public:
    virtual ~IEventsConfig() = default;

    // The order matters: IEventsService and IEventsController list their scheduled events in it.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<const IEventConfig>>& Configs() const = 0;

protected:
    IEventsConfig() = default;
    IEventsConfig(const IEventsConfig&) = default;
    IEventsConfig& operator=(const IEventsConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
