#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Localization {

// A source of values for the named parameters ("{[NAME]}") inside translated texts.
class ILocalizationParamsManager {
public:
    virtual ~ILocalizationParamsManager() = default;
    // The value of the parameter, or nothing when this manager does not know the name (the next manager
    // is asked then).
    [[nodiscard]] virtual std::optional<std::string> GetParameterValue(std::string_view name) = 0;
};

}  // namespace Platform::Localization
