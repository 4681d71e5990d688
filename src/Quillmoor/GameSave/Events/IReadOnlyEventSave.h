#pragma once

#include <string>

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::GameSave::Events {

// One live event's window: a saved one, or one scheduled from the table. Both times hold UTC clock time
// without a zone kind.
class IReadOnlyEventSave {
public:
    virtual ~IReadOnlyEventSave() = default;

    [[nodiscard]] virtual Platform::DateTime StartTime() const = 0;
    [[nodiscard]] virtual Platform::DateTime EndTime() const = 0;
    [[nodiscard]] virtual const std::string& Identifier() const = 0;

protected:
    IReadOnlyEventSave() = default;
    IReadOnlyEventSave(const IReadOnlyEventSave&) = default;
    IReadOnlyEventSave& operator=(const IReadOnlyEventSave&) = default;
    IReadOnlyEventSave(IReadOnlyEventSave&&) = default;
    IReadOnlyEventSave& operator=(IReadOnlyEventSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave::Events
