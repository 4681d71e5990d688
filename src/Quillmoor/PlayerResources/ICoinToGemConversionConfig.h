#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::PlayerResources {

// One row of the coins-for-gems price table: this many missing coins cost this many gems.
class ICoinToGemConversionConfig {
public:
    virtual ~ICoinToGemConversionConfig() = default;

    [[nodiscard]] virtual int32_t Coins() const = 0;
    [[nodiscard]] virtual int32_t Gems() const = 0;

protected:
    ICoinToGemConversionConfig() = default;
    ICoinToGemConversionConfig(const ICoinToGemConversionConfig&) = default;
    ICoinToGemConversionConfig& operator=(const ICoinToGemConversionConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
