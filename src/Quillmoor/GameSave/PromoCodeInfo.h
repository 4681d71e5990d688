#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::GameSave {

// A promo code the player entered. Each value is written twice, under its field and its property name,
// so that either form of older saves reads back; whichever comes later in the text wins.
class PromoCodeInfo {
public:
    static constexpr int32_t STATE_PENDING = 0;
    static constexpr int32_t STATE_CLAIMED = 1;

    [[nodiscard]] const std::string& Code() const { return code; }
    void SetCode(std::string value) { code = std::move(value); }
    // The stored ticks as UTC; the earliest time while never claimed.
    [[nodiscard]] Platform::DateTime ClaimedDate() const;
    void SetClaimedDate(const Platform::DateTime& value) { claimedDate = value.Ticks(); }
    [[nodiscard]] int32_t State() const { return state; }
    void SetState(int32_t value) { state = value; }

    static const Platform::Json::ClassContract<PromoCodeInfo>& JsonContract();

private:
    std::string code;
    std::optional<int64_t> claimedDate;
    int32_t state = STATE_PENDING;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
