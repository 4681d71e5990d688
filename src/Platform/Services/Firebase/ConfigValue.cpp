#include "Platform/Services/Firebase/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Platform::Services::Firebase {

bool ConfigValue::BooleanValue() const {
    std::string lower = text_;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

int64_t ConfigValue::LongValue() const {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return error == std::errc() && end == text_.data() + text_.size() ? value : 0;
}

double ConfigValue::DoubleValue() const {
    double value = 0;
    const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return error == std::errc() && end == text_.data() + text_.size() ? value : 0;
}

}  // namespace Platform::Services::Firebase
