#pragma once

#include <memory>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Config {

class ILevelRestrictionConfigAttribute;

// Reads and writes a level restriction held by its interface, as the rows of other features keep it: the
// same JSON as the attribute itself, null for none.
struct LevelRestrictionConfigAttributeConverter {
    using Value = std::shared_ptr<const ILevelRestrictionConfigAttribute>;

    void Write(Platform::Json::JsonWriter& writer, const Value& value) const;
    bool Read(Platform::Json::JsonReader& reader, Value& value) const;
};

}  // namespace Tarnwick::Quillmoor::Config
