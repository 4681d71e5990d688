#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// An item placed at a cell of the legacy board array, as the migration resources list it.
struct ItemLocation {
    std::string Identifier;
    int32_t OneDimensionalBoardIndex = 0;

    // Member names match without regard to letter case; anything that is no list of such records throws.
    [[nodiscard]] static std::vector<ItemLocation> ReadList(const Platform::Json::JsonValue& array);
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
