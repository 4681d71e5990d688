#pragma once

#include <memory>
#include <vector>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Config {

class IRegexValidationConfig;

// Member converter for a configuration row's list of validation rules, so a feature's config holds the
// rules by their interface. Null reads as an empty list.
class RegexValidationRulesConverter {
public:
    using Rules = std::vector<std::shared_ptr<const IRegexValidationConfig>>;

    void Write(Platform::Json::JsonWriter& writer, const Rules& rules) const;
    bool Read(Platform::Json::JsonReader& reader, Rules& rules) const;
};

}  // namespace Tarnwick::Quillmoor::Config
