#include "Quillmoor/Time/UI/NumberText.h"

namespace Tarnwick::Time::UI {

std::string NumberText::Invariant(int64_t value) {
    return std::to_string(value);
}

std::string NumberText::D2(int64_t value) {
    const bool negative = value < 0;
    // Through unsigned so the smallest value has a magnitude too.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) {
        digits.insert(0, 2 - digits.size(), '0');
    }
    return negative ? "-" + digits : digits;
}

}  // namespace Tarnwick::Time::UI
