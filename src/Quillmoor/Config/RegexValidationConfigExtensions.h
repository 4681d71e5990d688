#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Config {

class ILocalizedWithParamsConfigAttribute;
class IRegexValidationConfig;

class RegexValidationConfigExtensions {
public:
    RegexValidationConfigExtensions() = delete;

    // How many steps one pattern may take on one input before it counts as no match, so that a hostile
    // pattern from the configuration cannot hold up the frame.
    static constexpr uint32_t MatchLimit = 100000;

    // The error of the first rule, in order, whose pattern occurs anywhere in the input (case-sensitive,
    // UTF-8); none when no rule matches or the first matching rule has no error. A rule without a
    // pattern is passed over, and so is one whose pattern does not compile (logged as an error).
    [[nodiscard]] static Tarnwick::Common::Option<std::shared_ptr<const ILocalizedWithParamsConfigAttribute>>
    Validate(const std::vector<const IRegexValidationConfig*>& rules, std::string_view input);

    template <class Range>
    [[nodiscard]] static Tarnwick::Common::Option<std::shared_ptr<const ILocalizedWithParamsConfigAttribute>>
    Validate(const Range& rules, std::string_view input) {
        std::vector<const IRegexValidationConfig*> pointers;
        for (const auto& rule : rules) {
            pointers.push_back(AsPointer(rule));
        }
        return Validate(pointers, input);
    }

private:
    template <class P>
    static const IRegexValidationConfig* AsPointer(const P& rule) {
        if constexpr (requires { rule.get(); }) {
            return rule.get();
        } else {
            return &rule;
        }
    }
};

}  // namespace Tarnwick::Quillmoor::Config
