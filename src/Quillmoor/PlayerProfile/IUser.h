/*
 * Gives callers read-only access to one account from a user lookup. IGetUsersResponse hands these
 * out as shared pointers to const, so several holders can keep the same record. The plain account
 * fields and the public profile sit side by side, and a reader takes the profile from here without
 * parsing the metadata itself.
 */
#pragma once

#include <string>

#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// A game-server user record as other players see it, with the public profile read from its metadata.
// Absent texts are empty.
class IUser {
public:
    virtual ~IUser() = default;

    [[nodiscard]] virtual const std::string& AppleId() const = 0;
    [[nodiscard]] virtual const std::string& AvatarUrl() const = 0;
    [[nodiscard]] virtual const std::string& CreateTime() const = 0;
    [[nodiscard]] virtual const std::string& DisplayName() const = 0;
    [[nodiscard]] virtual int EdgeCount() const = 0;
    [[nodiscard]] virtual const std::string& FacebookId() const = 0;
    [[nodiscard]] virtual const std::string& FacebookInstantGameId() const = 0;
    [[nodiscard]] virtual const std::string& GamecenterId() const = 0;
    [[nodiscard]] virtual const std::string& GoogleId() const = 0;
    // Unknown ids are left out of a lookup's answer, so a record is matched to a requested id by
    // this value, not by its position.
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual const std::string& LangTag() const = 0;
    [[nodiscard]] virtual const std::string& Location() const = 0;
    [[nodiscard]] virtual const std::string& Metadata() const = 0;
    [[nodiscard]] virtual bool Online() const = 0;
    [[nodiscard]] virtual const std::string& SteamId() const = 0;
    [[nodiscard]] virtual const std::string& Timezone() const = 0;
    [[nodiscard]] virtual const std::string& UpdateTime() const = 0;
    [[nodiscard]] virtual const std::string& Username() const = 0;
    // None when the account carries no readable public record.
    [[nodiscard]] virtual const PublicProfileOption& PublicProfile() const = 0;

protected:
    // Protected, so code holding only an IUser cannot slice a record by copying it;
    // implementations may still copy themselves.
    IUser() = default;
    IUser(const IUser&) = default;
    IUser& operator=(const IUser&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
