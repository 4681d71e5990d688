#pragma once

#include <cstdint>
#include <optional>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::GameSave::Serialization {

// Times kept as optional tick counts: read back as UTC; written with their ticks unchanged, whatever the
// kind. Ticks outside the calendar (only from a damaged save) read as none rather than failing.
[[nodiscard]] inline Tarnwick::Common::Option<Platform::DateTime> TicksToTime(
    const std::optional<int64_t>& ticks) {
    if (!ticks || *ticks < 0 || *ticks > Platform::DateTime::MaxTicks) {
        return Tarnwick::Common::Option<Platform::DateTime>();
    }
    return Tarnwick::Common::Option<Platform::DateTime>(
        Platform::DateTime(*ticks, Platform::DateTimeKind::Utc));
}

[[nodiscard]] inline std::optional<int64_t> TimeToTicks(
    const Tarnwick::Common::Option<Platform::DateTime>& time) {
    return time.Match([](const Platform::DateTime& value) { return std::optional<int64_t>(value.Ticks()); },
                      [] { return std::optional<int64_t>(); });
}

}  // namespace Tarnwick::Quillmoor::GameSave::Serialization
