/*
 * Declares the gift answer as it is filled from JSON and read through IGiftResponse.
 */
#pragma once

#include <optional>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/OnlinePlay/IGiftResponse.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The answer of "get-gift".
class GiftResponse final : public IGiftResponse {
public:
    [[nodiscard]] const std::vector<GiftModel>& Gifts() const override;

    static const Platform::Json::ClassContract<GiftResponse>& JsonContract();

private:
    // Empty until a list is read; Gifts hides the difference between no list and an empty one.
    std::optional<std::vector<GiftModel>> items;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
