/*
 * Draws one random number per digit; 16 divides the generator's range evenly, so the modulo
 * favours no digit.
 */
#include "Platform/Services/Firebase/Detail/RandomId.h"

#include <random>

namespace Platform::Services::Firebase::detail {

std::string RandomHex(std::size_t digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string text;
    text.reserve(digits);
    for (std::size_t i = 0; i < digits; ++i) {
        text.push_back(kHex[device() % 16]);
    }
    return text;
}

}  // namespace Platform::Services::Firebase::detail
