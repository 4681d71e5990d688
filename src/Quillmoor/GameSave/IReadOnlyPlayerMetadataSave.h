#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the facts about the player's use of the game.
class IReadOnlyPlayerMetadataSave {
public:
    virtual ~IReadOnlyPlayerMetadataSave() = default;

    [[nodiscard]] virtual const std::optional<std::string>& ApplicationSemanticVersion() const = 0;
    [[nodiscard]] virtual int32_t SessionCount() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> FirstSessionStartTime() const = 0;
    // The earliest UTC time while the save was never written.
    [[nodiscard]] virtual Platform::DateTime LastSaved() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> DailySessionStartTime() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::TimeSpan> DailySessionLength() const = 0;
    [[nodiscard]] virtual int32_t ReportedRetentionDay() const = 0;
    // Whether the save has an entry of this promo code, pending or claimed.
    [[nodiscard]] virtual bool HasPromoCode(std::string_view code) const = 0;

protected:
    IReadOnlyPlayerMetadataSave() = default;
    IReadOnlyPlayerMetadataSave(const IReadOnlyPlayerMetadataSave&) = default;
    IReadOnlyPlayerMetadataSave& operator=(const IReadOnlyPlayerMetadataSave&) = default;
    IReadOnlyPlayerMetadataSave(IReadOnlyPlayerMetadataSave&&) = default;
    IReadOnlyPlayerMetadataSave& operator=(IReadOnlyPlayerMetadataSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
