#pragma once

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Messaging {

// When the player's first session started, as the retention reminders count from it.
class IFirstSessionStartTimeProvider {
public:
    virtual ~IFirstSessionStartTimeProvider() = default;
    // On the UTC clock; none when unknown.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> GetFirstSessionStartTime() const = 0;

protected:
    IFirstSessionStartTimeProvider() = default;
    IFirstSessionStartTimeProvider(const IFirstSessionStartTimeProvider&) = default;
    IFirstSessionStartTimeProvider& operator=(const IFirstSessionStartTimeProvider&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
