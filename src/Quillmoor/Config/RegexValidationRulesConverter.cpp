/*
 * Converts between a list of rules held by interface and a JSON array of concrete rules, going
 * through a temporary vector of values each way.
 */
#include "Quillmoor/Config/RegexValidationRulesConverter.h"

#include <utility>

#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonConverter.h"
#include "Platform/Json/JsonReader.h"
#include "Quillmoor/Config/RegexValidationConfig.h"

namespace Tarnwick::Quillmoor::Config {

void RegexValidationRulesConverter::Write(Platform::Json::JsonWriter& writer, const Rules& rules) const {
    std::vector<RegexValidationConfig> written;
    for (const auto& rule : rules) {
        // The cast gives null for an empty pointer and for another implementation, and both are
        // left out of the written array.
        if (const auto* concrete = dynamic_cast<const RegexValidationConfig*>(rule.get())) {
            written.push_back(*concrete);
        }
    }
    Platform::Json::JsonConverter<std::vector<RegexValidationConfig>>::Write(writer, written);
}

bool RegexValidationRulesConverter::Read(Platform::Json::JsonReader& reader, Rules& rules) const {
    std::vector<RegexValidationConfig> read;
    if (reader.PeekNull()) {
        reader.Skip();
    } else if (!Platform::Json::JsonConverter<std::vector<RegexValidationConfig>>::Read(reader, read)) {
        return false;
    }
    // Cleared only once reading has succeeded, so a failure keeps the old rules; null arrives here
    // with an empty list.
    rules.clear();
    for (auto& rule : read) {
        rules.push_back(std::make_shared<const RegexValidationConfig>(std::move(rule)));
    }
    return true;
}

}  // namespace Tarnwick::Quillmoor::Config
