/*
 * Presents an identifier with a start and an end time, all fixed at construction, through the same
 * read-only interface as an event save.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"

namespace Tarnwick::Quillmoor::Events {

// An event's window as the table sets it; lives only in memory.
class ScheduledEvent final : public GameSave::Events::IReadOnlyEventSave {
public:
    // The times are kept as given, with no check of their order.
    ScheduledEvent(std::string identifier, Platform::DateTime startTime, Platform::DateTime endTime)
        : identifier_(std::move(identifier)), startTime_(startTime), endTime_(endTime) {}

    [[nodiscard]] Platform::DateTime StartTime() const override { return startTime_; }
    [[nodiscard]] Platform::DateTime EndTime() const override { return endTime_; }
    // The reference is valid as long as this object lives.
    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }

private:
    std::string identifier_;
    Platform::DateTime startTime_;
    Platform::DateTime endTime_;
};

}  // namespace Tarnwick::Quillmoor::Events
