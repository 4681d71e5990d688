#pragma once

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerResources/CoinToGemConversionConfigExtensions.h"
#include "Quillmoor/PlayerResources/ICoinsToGemsConverter.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// Interpolates between the table's first row below the missing coins and its first row at or above them,
// rounding up to whole gems; without such rows the price is Unpriceable.
class CoinsToGemsConverter final : public ICoinsToGemsConverter {
public:
    using Interfaces = Platform::Di::Interfaces<ICoinsToGemsConverter>;
    using Inject = Platform::Di::Inject<Platform::Di::Optional<CoinToGemConversionTable>>;

    explicit CoinsToGemsConverter(std::shared_ptr<CoinToGemConversionTable> rows);

    [[nodiscard]] int32_t Convert(int32_t coins) const override;

private:
    CoinToGemConversionTable rows_;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
