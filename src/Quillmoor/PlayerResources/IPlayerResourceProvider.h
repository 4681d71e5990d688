#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick::Quillmoor::PlayerResources {

// The player's balances, read from the live save at each call; 0 where the save part is missing.
class IPlayerResourceProvider {
public:
    virtual ~IPlayerResourceProvider() = default;

    // "experience", "EN", "SC", "HC" and "RES_BingoBalls"; any other code reads 0.
    [[nodiscard]] virtual int32_t GetResourcesByCode(std::string_view code) const = 0;
    [[nodiscard]] virtual int32_t GetCoins() const = 0;
    [[nodiscard]] virtual int32_t GetGems() const = 0;
    [[nodiscard]] virtual int32_t GetEnergy() const = 0;
    // The saved maximum, without live increments.
    [[nodiscard]] virtual int32_t GetMaxEnergy() const = 0;
    [[nodiscard]] virtual int32_t GetExperience() const = 0;

protected:
    IPlayerResourceProvider() = default;
    IPlayerResourceProvider(const IPlayerResourceProvider&) = default;
    IPlayerResourceProvider& operator=(const IPlayerResourceProvider&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
