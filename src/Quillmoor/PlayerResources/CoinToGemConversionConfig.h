/*
 * Stores one price row as two integers that callers can only read; they are set by the constructor
 * or through the JSON contract, which points straight at the private fields.
 */
#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/PlayerResources/ICoinToGemConversionConfig.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// A row of "CoinToGemConversionConfig".
class CoinToGemConversionConfig final : public ICoinToGemConversionConfig {
public:
    static constexpr const char* TableKey = "CoinToGemConversionConfig";

    // A row made this way reads 0 coins and 0 gems until its fields are filled.
    CoinToGemConversionConfig() = default;
    CoinToGemConversionConfig(int32_t coins, int32_t gems) : coins_(coins), gems_(gems) {}

    [[nodiscard]] int32_t Coins() const override { return coins_; }
    [[nodiscard]] int32_t Gems() const override { return gems_; }

    static const Platform::Json::ClassContract<CoinToGemConversionConfig>& JsonContract();

private:
    int32_t coins_ = 0;
    int32_t gems_ = 0;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
