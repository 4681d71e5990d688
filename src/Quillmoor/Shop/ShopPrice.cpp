#include "Quillmoor/Shop/ShopPrice.h"

#include <cmath>
#include <limits>

namespace Tarnwick::Quillmoor::Shop {

namespace {
constexpr double kMax = static_cast<double>(std::numeric_limits<int32_t>::max());
}

int32_t ShopPrice::ToWholeAmount(float price) {
    const double value = static_cast<double>(price);
    if (std::isnan(value) || value <= 0.0) {
        return 0;
    }
    const double rounded = std::floor(value + 0.5);
    return rounded >= kMax ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(rounded);
}

float ShopPrice::Clamp(double price) {
    if (std::isnan(price) || price <= 0.0) {
        return 0.0F;
    }
    // INT32_MAX itself rounds up to 2^31 as a float; the cap is the largest float below it.
    constexpr float kMaxFloat = 2147483520.0F;
    return price >= static_cast<double>(kMaxFloat) ? kMaxFloat : static_cast<float>(price);
}

}  // namespace Tarnwick::Quillmoor::Shop
