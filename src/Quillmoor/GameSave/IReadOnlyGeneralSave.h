/*
 * Offers the player's core numbers by value, so a caller holds a snapshot and must ask again to
 * see a later change. GeneralSave implements the getters and adds the setters, which cannot be
 * reached through this interface.
 */
#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the player's core numbers. The times are UTC.
class IReadOnlyGeneralSave {
public:
    virtual ~IReadOnlyGeneralSave() = default;

    [[nodiscard]] virtual int32_t Level() const = 0;
    [[nodiscard]] virtual int32_t Experience() const = 0;
    [[nodiscard]] virtual int32_t Energy() const = 0;
    [[nodiscard]] virtual int32_t MaxEnergy() const = 0;
    [[nodiscard]] virtual int32_t Coins() const = 0;
    [[nodiscard]] virtual int32_t Gems() const = 0;
    // None when no tick count is stored; callers must handle that case before using the time.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> UnlimitedEnergyEndTime() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> LastEnergyTickTime() const = 0;
    [[nodiscard]] virtual bool HasInitialized() const = 0;

protected:
    IReadOnlyGeneralSave() = default;
    IReadOnlyGeneralSave(const IReadOnlyGeneralSave&) = default;
    IReadOnlyGeneralSave& operator=(const IReadOnlyGeneralSave&) = default;
    IReadOnlyGeneralSave(IReadOnlyGeneralSave&&) = default;
    IReadOnlyGeneralSave& operator=(IReadOnlyGeneralSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
