#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Quillmoor::Shop {

// The shop's unit queries. Until the shop lands this answers empty.
class ShopAggregate {
public:
    virtual ~ShopAggregate() = default;

    // The offered item ids of the units now in a shop section ("Flash Sales", ...), in section order.
    [[nodiscard]] virtual std::vector<std::string> GetSectionUnitItemIds(std::string_view /*section*/) const {
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::Shop
