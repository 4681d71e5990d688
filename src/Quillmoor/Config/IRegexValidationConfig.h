#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Config {

class ILocalizedWithParamsConfigAttribute;

// A rule mapping an input that matches a pattern to a localised error.
class IRegexValidationConfig {
public:
    virtual ~IRegexValidationConfig() = default;

    // None when the row has no error record.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const ILocalizedWithParamsConfigAttribute>>
    LocalizedError() const = 0;
    // None when the stored pattern is blank.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> Regex() const = 0;

protected:
    IRegexValidationConfig() = default;
    IRegexValidationConfig(const IRegexValidationConfig&) = default;
    IRegexValidationConfig& operator=(const IRegexValidationConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Config
