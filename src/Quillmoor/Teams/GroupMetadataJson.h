#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Teams {

// The JSON text the server keeps in a team's group metadata: {"aux_group": {"minLevel", "teamName",
// "tagsBitmask"}}.
class GroupMetadataJson final {
public:
    class AuxGroup final {
    public:
        int32_t minLevel = 0;
        std::string teamName;
        uint64_t tagsBitmask = 0;

        static const Platform::Json::ClassContract<AuxGroup>& JsonContract();
    };

    std::optional<AuxGroup> aux_group;

    // 0 without "aux_group".
    [[nodiscard]] int32_t MinLevel() const { return aux_group ? aux_group->minLevel : 0; }
    // None when absent, empty or blank.
    [[nodiscard]] Tarnwick::Common::Option<std::string> TeamName() const;
    // 0 without "aux_group".
    [[nodiscard]] uint64_t TagsBitmask() const { return aux_group ? aux_group->tagsBitmask : 0; }

    // The metadata of a group's text: none for an absent or blank text, and none with one warning for one
    // that cannot be read, so that the team still shows under its code.
    [[nodiscard]] static Tarnwick::Common::Option<GroupMetadataJson> Parse(std::string_view text);

    static const Platform::Json::ClassContract<GroupMetadataJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams
