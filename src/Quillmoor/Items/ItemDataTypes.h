#pragma once

#include <string_view>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Items/ItemDataType.h"

namespace Tarnwick::Quillmoor::Items {

// Every chain of the game with its display name: the build resource "ItemDataTypes".
class ItemDataTypes {
public:
    static constexpr std::string_view ResourcePath = "ItemDataTypes";

    std::vector<ItemDataType> TypeList;

    // From the build resource; an empty list (logged) when it is missing or unreadable.
    [[nodiscard]] static ItemDataTypes Load();

    static const Platform::Json::ClassContract<ItemDataTypes>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Items
