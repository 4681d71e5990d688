#pragma once

#include <cstdint>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// The item that replaces surplus items on a legacy board, and how long it lasts there.
struct DuplicatorItemBoardData {
    std::string Identifier;
    int32_t DecayInSeconds = 0;

    // Member names match without regard to letter case; a record without an identifier throws.
    [[nodiscard]] static DuplicatorItemBoardData Read(const Platform::Json::JsonValue& object);

    // Turns the board record into this item, decaying that many seconds after `utcNow`.
    void Replace(Platform::Json::JsonValue& record, const Platform::DateTime& utcNow) const;
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
