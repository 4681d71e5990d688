#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Shop {

// Shop prices are float; every whole number made from one (what is paid, what is shown as a count) comes
// from here, so payment and check always agree.
class ShopPrice {
public:
    ShopPrice() = delete;

    // The nearest whole number (halves up), within [0, INT32_MAX]; NaN is 0.
    [[nodiscard]] static int32_t ToWholeAmount(float price);
    // `price` within [0, INT32_MAX] as a float; NaN is 0.
    [[nodiscard]] static float Clamp(double price);
};

}  // namespace Tarnwick::Quillmoor::Shop
