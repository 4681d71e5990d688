#pragma once

#include <vector>

#include "Quillmoor/OnlinePlay/GiftModel.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class IGiftResponse {
public:
    virtual ~IGiftResponse() = default;
    // Empty when the answer has none.
    [[nodiscard]] virtual const std::vector<GiftModel>& Gifts() const = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
