#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Platform::Services::Firebase {

// Where a remote configuration value came from.
enum class ValueSource { StaticValue, RemoteValue, DefaultValue };

// One remote configuration value: a text read as the type the caller asks for. A text that is not of
// that type reads as false or 0.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    [[nodiscard]] const std::string& StringValue() const { return text_; }
    // "true", "1", "yes", "on" (any letter case) are true.
    [[nodiscard]] bool BooleanValue() const;
    [[nodiscard]] int64_t LongValue() const;
    [[nodiscard]] double DoubleValue() const;
    [[nodiscard]] ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace Platform::Services::Firebase
