#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Items::ItemSourceInfo::MutuallyExclusiveGrouping {

// A group of generators shown as one: its representative item.
struct GroupConfig {
    std::optional<std::string> ItemID;
    std::string Identifier;

    static const Platform::Json::ClassContract<GroupConfig>& JsonContract();
};

// One member item of a group.
struct EntryConfig {
    std::string Identifier;
    std::string ItemID;

    static const Platform::Json::ClassContract<EntryConfig>& JsonContract();
};

struct GroupsConfig {
    std::vector<GroupConfig> MutuallyExclusiveGroups;
};

struct EntriesConfig {
    std::vector<EntryConfig> Configs;
};

}  // namespace Tarnwick::Quillmoor::Items::ItemSourceInfo::MutuallyExclusiveGrouping
