#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::VIP {

class IReadOnlyVIPDailyGemsSave;
class IVIPConfig;

// What features read of the VIP sub-save. None means the member is absent.
class IReadOnlyVIPSave {
public:
    virtual ~IReadOnlyVIPSave() = default;

    // Start of the current run of the pass.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> StartTime() const = 0;
    // End of the pass: it runs while the current time is before it.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> ExpiryTime() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyVIPDailyGemsSave>>
    DailyGemsSave() const = 0;
    // The settings in force since the current run started.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IVIPConfig>> ActiveConfig()
        const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<bool> HasSeenEndUI() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> AdvertisementLastSeenTime() const = 0;

protected:
    IReadOnlyVIPSave() = default;
    IReadOnlyVIPSave(const IReadOnlyVIPSave&) = default;
    IReadOnlyVIPSave& operator=(const IReadOnlyVIPSave&) = default;
    IReadOnlyVIPSave(IReadOnlyVIPSave&&) = default;
    IReadOnlyVIPSave& operator=(IReadOnlyVIPSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::VIP
