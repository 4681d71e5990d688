#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Quillmoor::GameSave::Events {
class IReadOnlyEventSave;
}

namespace Tarnwick::Quillmoor::Events {

// The events of the table with a trigger, in table order, each with its window.
class IEventsService {
public:
    using EventList = std::vector<std::shared_ptr<const GameSave::Events::IReadOnlyEventSave>>;
    // A row of the table that is not scheduled, and why.
    struct LeftOutRow {
        std::string Identifier;
        std::string Reason;
    };

    virtual ~IEventsService() = default;

    [[nodiscard]] virtual const EventList& GetEvents() const = 0;
    // In table order, for the automation's dump.
    [[nodiscard]] virtual const std::vector<LeftOutRow>& GetLeftOutRows() const = 0;

protected:
    IEventsService() = default;
    IEventsService(const IEventsService&) = default;
    IEventsService& operator=(const IEventsService&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
