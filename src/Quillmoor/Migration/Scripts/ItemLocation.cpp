/*
 * Turns a JSON array from the migration resources into typed item locations, checking the shape of
 * each element before its values are taken.
 */
#include "Quillmoor/Migration/Scripts/ItemLocation.h"

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/MigrationException.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

std::vector<ItemLocation> ItemLocation::ReadList(const Platform::Json::JsonValue& array) {
    if (!array.is_array()) {
        throw MigrationException("a list of item locations is not a JSON array");
    }
    std::vector<ItemLocation> locations;
    for (const auto& element : array) {
        const auto* identifier = Platform::Json::FindMember(element, "Identifier");
        const auto* index = Platform::Json::FindMember(element, "OneDimensionalBoardIndex");
        // One bad element rejects the whole list, so a caller gets either all locations or an
        // exception. An empty array passes and gives an empty list.
        if (!identifier || !identifier->is_string() || !index || !index->is_number_integer()) {
            throw MigrationException("an item location needs an identifier and a board index");
        }
        // Locations keep the array's order, and duplicates are kept too.
        locations.push_back(ItemLocation{identifier->get<std::string>(), index->get<int32_t>()});
    }
    return locations;
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
