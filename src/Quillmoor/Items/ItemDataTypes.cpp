/*
 * Reads the list of item types from a JSON build resource. The two contracts map JSON field names
 * to members, the list's contract relying on that of its entries. Load turns a missing or
 * unreadable resource into a logged error and an empty list, so callers cannot tell these from a
 * list that is really empty.
 */
#include "Quillmoor/Items/ItemDataTypes.h"

#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::Items {

const Platform::Json::ClassContract<ItemDataType>& ItemDataType::JsonContract() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const auto contract = Platform::Json::ClassContract<ItemDataType>()
                                     .Field("Identifier", &ItemDataType::Identifier)
                                     .Field("DisplayName", &ItemDataType::DisplayName);
    return contract;
}

const Platform::Json::ClassContract<ItemDataTypes>& ItemDataTypes::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<ItemDataTypes>().Field("TypeList", &ItemDataTypes::TypeList);
    return contract;
}

ItemDataTypes ItemDataTypes::Load() {
    const auto text = Platform::Engine::Resources::LoadText(ResourcePath);
    if (!text) {
        TWDebug::LogError("The item type list is missing: " + std::string(ResourcePath));
        return {};
    }
    auto read = Platform::Json::FromJson<ItemDataTypes>(*text);
    if (!read.Ok()) {
        TWDebug::LogError("The item type list could not be read: " + read.Error().ToString());
        return {};
    }
    // Moves the list out of the local result, which would otherwise be copied.
    return std::move(read.Value());
}

}  // namespace Tarnwick::Quillmoor::Items
