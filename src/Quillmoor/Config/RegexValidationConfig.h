/*
 * Pairs a pattern with the error it leads to and exposes both as Options, so that a missing half
 * is visible to the code that checks input. The pattern is kept as text and is not compiled here.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Config/IRegexValidationConfig.h"

namespace Tarnwick::Quillmoor::Config {

class LocalizedWithParamsConfigAttribute;

// A validation rule of a configuration row: text matching the pattern is answered with the error.
class RegexValidationConfig final : public IRegexValidationConfig {
public:
    RegexValidationConfig();
    RegexValidationConfig(std::string regex,
                          std::shared_ptr<LocalizedWithParamsConfigAttribute> localizedError);

    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const ILocalizedWithParamsConfigAttribute>>
    LocalizedError() const override;
    [[nodiscard]] Tarnwick::Common::Option<std::string> Regex() const override;

    static const Platform::Json::ClassContract<RegexValidationConfig>& JsonContract();

private:
    // Null when the row has no error record; LocalizedError() then gives None.
    std::shared_ptr<LocalizedWithParamsConfigAttribute> localizedError_;
    std::string regex_;
};

}  // namespace Tarnwick::Quillmoor::Config
