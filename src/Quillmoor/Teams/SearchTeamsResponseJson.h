#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/GroupMetadataJson.h"

namespace Tarnwick::Quillmoor::Teams {

// The reply of "search-teams": {"teams": [...]}, absent teams read as none.
class SearchTeamsResponseJson {
public:
    // One team as the search procedures list it.
    class TeamJson final {
    public:
        class Open final {
        public:
            bool value = false;

            static const Platform::Json::ClassContract<Open>& JsonContract();
        };

        std::string id;
        std::string name;
        // Group metadata as JSON text.
        std::optional<std::string> metadata;
        std::string avatar_url;
        std::optional<Open> open;
        int32_t edge_count = 0;
        int32_t max_count = 0;

        [[nodiscard]] const std::string& GroupId() const { return id; }
        [[nodiscard]] const std::string& TeamId() const { return name; }
        // Parsed on each call; none for an absent, blank or unreadable text (the last with a warning).
        [[nodiscard]] Tarnwick::Common::Option<GroupMetadataJson> MetaData() const {
            return GroupMetadataJson::Parse(metadata.value_or(std::string()));
        }
        [[nodiscard]] const std::string& AvatarUrl() const { return avatar_url; }
        // False without "open".
        [[nodiscard]] bool IsOpen() const { return open.has_value() && open->value; }
        [[nodiscard]] int32_t MemberCount() const { return edge_count; }
        [[nodiscard]] int32_t MaxMemberCount() const { return max_count; }

        static const Platform::Json::ClassContract<TeamJson>& JsonContract();
    };

    std::optional<std::vector<TeamJson>> teams;

    // Empty without "teams".
    [[nodiscard]] const std::vector<TeamJson>& Teams() const;

    static const Platform::Json::ClassContract<SearchTeamsResponseJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams
