/*
 * Takes over a list of event rows and hands it out read-only, in the order received and with null
 * entries left in; the returned reference is valid only while this object lives.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/Events/IEventsConfig.h"

namespace Tarnwick::Quillmoor::Events {

// The events table as one object.
class EventsConfig final : public IEventsConfig {
public:
    explicit EventsConfig(std::vector<std::shared_ptr<const IEventConfig>> configs)
        : configs_(std::move(configs)) {}

    [[nodiscard]] const std::vector<std::shared_ptr<const IEventConfig>>& Configs() const override {
        return configs_;
    }

private:
    std::vector<std::shared_ptr<const IEventConfig>> configs_;
};

}  // namespace Tarnwick::Quillmoor::Events
