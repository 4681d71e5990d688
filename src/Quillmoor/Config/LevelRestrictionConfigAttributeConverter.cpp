/*
 * Bridges the interface pointer that rows hold and the concrete attribute that the JSON layer can
 * handle, delegating the format to the concrete converter in both directions.
 */
#include "Quillmoor/Config/LevelRestrictionConfigAttributeConverter.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Config/LevelRestrictionConfigAttribute.h"

namespace Tarnwick::Quillmoor::Config {

void LevelRestrictionConfigAttributeConverter::Write(Platform::Json::JsonWriter& writer,
                                                     const Value& value) const {
    // The dynamic cast gives null for none, and also for another implementation of the interface,
    // so either is passed on as null.
    Platform::Json::JsonConverter<std::shared_ptr<LevelRestrictionConfigAttribute>>::Write(
        writer, std::const_pointer_cast<LevelRestrictionConfigAttribute>(
                    std::dynamic_pointer_cast<const LevelRestrictionConfigAttribute>(value)));
}

bool LevelRestrictionConfigAttributeConverter::Read(Platform::Json::JsonReader& reader, Value& value) const {
    std::shared_ptr<LevelRestrictionConfigAttribute> read;
    if (!Platform::Json::JsonConverter<std::shared_ptr<LevelRestrictionConfigAttribute>>::Read(reader,
                                                                                               read)) {
        return false;
    }
    // Assigned only after a successful read, so a failed one leaves the caller's value untouched.
    value = std::move(read);
    return true;
}

}  // namespace Tarnwick::Quillmoor::Config
