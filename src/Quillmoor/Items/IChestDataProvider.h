#pragma once

#include <optional>

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Items {

// Running chest openings on the board.
class IChestDataProvider {
public:
    virtual ~IChestDataProvider() = default;

    [[nodiscard]] virtual bool AnyChestOpening() const = 0;
    // The earliest end of a running chest opening.
    [[nodiscard]] virtual std::optional<Platform::DateTime> GetLowestChestOpeningTime() const = 0;

protected:
    IChestDataProvider() = default;
    IChestDataProvider(const IChestDataProvider&) = default;
    IChestDataProvider& operator=(const IChestDataProvider&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
