#pragma once

#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The tables of the game configuration document in force.
class IConfigLoader {
public:
    virtual ~IConfigLoader() = default;

    // The table's array (owned by the loader), null when the document has no such table. Throws when the
    // document cannot be read or the table is not an array.
    [[nodiscard]] virtual const Platform::Json::JsonValue* GetConfigData(std::string_view tableName) = 0;
    // The same, with every error logged and given as none.
    [[nodiscard]] virtual Tarnwick::Common::Option<const Platform::Json::JsonValue*> TryGetConfigData(
        std::string_view tableName) = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
