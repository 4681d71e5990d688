#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tarnwick::Quillmoor::Conversation {

// Reads the list under `member` of a conversation catalogue file; a missing or unreadable file, or one
// without that list, logs one error and gives no entries. Entries that are not objects are left out.
class CatalogFile {
public:
    CatalogFile() = delete;

    [[nodiscard]] static std::vector<nlohmann::json> Read(std::string_view path, std::string_view member);
};

}  // namespace Tarnwick::Quillmoor::Conversation
