#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/UserRecord.h"

namespace Quillmoor::Server {

// A user's place in a group, as the API numbers it.
enum class GroupState : int { SuperAdmin = 0, Admin = 1, Member = 2, JoinRequest = 3 };

// One group (a team) as the server keeps it.
struct GroupRecord {
    std::string Id;
    std::string CreatorId;
    // The team's code: unique, six upper-case letters and digits.
    std::string Name;
    std::string Description;
    std::string LangTag = "en";
    // A JSON object as text: {"aux_group": {"minLevel", "teamName", "tagsBitmask"}}.
    std::string Metadata = "{}";
    std::string AvatarUrl;
    bool Open = false;
    // Users in the states SuperAdmin to Member.
    int EdgeCount = 0;
    int MaxCount = 0;
    int64_t CreateTime = 0;
    int64_t UpdateTime = 0;
};

// One entry of a user's group list.
struct UserGroup {
    GroupRecord Group;
    int State = 0;
};

// One entry of a group's user list.
struct GroupUser {
    UserRecord User;
    int State = 0;
};

// One page of a group listing; the cursor is set when another page follows.
template <class T>
struct GroupPage {
    std::vector<T> Entries;
    std::optional<std::string> Cursor;
};

}  // namespace Quillmoor::Server
