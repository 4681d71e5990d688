#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Platform::Services::Firebase {

// Where a remote configuration value came from.
enum class ValueSource { StaticValue, RemoteValue, DefaultValue };

// One remote configuration value: a text read as the type the caller asks for. A number that does not read
// is 0; a boolean that does not read throws, as the SDK's own reading does.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    [[nodiscard]] const std::string& StringValue() const { return text_; }
    // "true", "t", "1", "yes", "y", "on" are true; "false", "f", "0", "no", "n", "off" and the empty text are
    // false (any letter case). Any other text throws std::invalid_argument.
    [[nodiscard]] bool BooleanValue() const;
    [[nodiscard]] int64_t LongValue() const;
    [[nodiscard]] double DoubleValue() const;
    [[nodiscard]] ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace Platform::Services::Firebase
