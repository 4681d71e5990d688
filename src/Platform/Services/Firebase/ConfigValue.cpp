/*
 * Converts the stored text anew on each typed read and caches nothing, so one value can be read as
 * several types.
 */
#include "Platform/Services/Firebase/ConfigValue.h"

#include <charconv>
#include <stdexcept>

#include "Platform/Core/AsciiCase.h"

namespace Platform::Services::Firebase {

bool ConfigValue::BooleanValue() const {
    for (const char* word : {"true", "t", "1", "yes", "y", "on"}) {
        if (EqualsIgnoreAsciiCase(text_, word)) {
            return true;
        }
    }
    for (const char* word : {"", "false", "f", "0", "no", "n", "off"}) {
        if (EqualsIgnoreAsciiCase(text_, word)) {
            return false;
        }
    }
    throw std::invalid_argument("The remote configuration value '" + text_ + "' is not a boolean.");
}

int64_t ConfigValue::LongValue() const {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    // The number must fill the whole text: "12" gives 12, while "12abc", " 12", "+12", an empty
    // text and a number too large for 64 bits all give 0.
    return error == std::errc() && end == text_.data() + text_.size() ? value : 0;
}

double ConfigValue::DoubleValue() const {
    double value = 0;
    const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return error == std::errc() && end == text_.data() + text_.size() ? value : 0;
}

}  // namespace Platform::Services::Firebase
