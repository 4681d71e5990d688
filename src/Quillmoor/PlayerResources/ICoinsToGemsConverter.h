#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::PlayerResources {

// Prices missing coins in gems.
class ICoinsToGemsConverter {
public:
    // The price of what cannot be priced: more gems than anyone has.
    static constexpr int32_t Unpriceable = 2147483647;

    virtual ~ICoinsToGemsConverter() = default;

    [[nodiscard]] virtual int32_t Convert(int32_t coins) const = 0;

protected:
    ICoinsToGemsConverter() = default;
    ICoinsToGemsConverter(const ICoinsToGemsConverter&) = default;
    ICoinsToGemsConverter& operator=(const ICoinsToGemsConverter&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
