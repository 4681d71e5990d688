/*
 * Reads the replacement item's definition from JSON and stamps it onto board records, turning its
 * lifetime in seconds into an absolute decay time.
 */
#include "Quillmoor/Migration/Scripts/DuplicatorItemBoardData.h"

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/LegacyData.h"
#include "Quillmoor/Migration/MigrationException.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

DuplicatorItemBoardData DuplicatorItemBoardData::Read(const Platform::Json::JsonValue& object) {
    const auto* identifier = Platform::Json::FindMember(object, "Identifier");
    const auto* decay = Platform::Json::FindMember(object, "DecayInSeconds");
    if (!identifier || !identifier->is_string()) {
        throw MigrationException("the duplicator definition has no identifier");
    }
    DuplicatorItemBoardData data;
    data.Identifier = identifier->get<std::string>();
    // A missing or non-integer decay is not an error: it stays 0, and Replace then writes utcNow
    // itself as the decay time.
    if (decay && decay->is_number_integer()) {
        data.DecayInSeconds = decay->get<int32_t>();
    }
    return data;
}

void DuplicatorItemBoardData::Replace(Platform::Json::JsonValue& record,
                                      const Platform::DateTime& utcNow) const {
    // Only the id and the decay time are overwritten; the record's other members stay. With a
    // decay of 60, a record replaced at 12:00:00 gets 12:01:00.
    record[std::string(LegacyData::ItemIdMember)] = Identifier;
    record["decayTime"] = utcNow.AddSeconds(DecayInSeconds).ToIsoString();
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
