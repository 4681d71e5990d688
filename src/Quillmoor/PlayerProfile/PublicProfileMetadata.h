#pragma once

#include "Common/Option/Option.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"

namespace Platform::Services::GameServer {
struct ApiUser;
}

namespace Tarnwick::Quillmoor::PlayerProfile {

// Reads the public record that an account carries in its metadata member "publicProfile".
class PublicProfileMetadata {
public:
    PublicProfileMetadata() = delete;

    // None when the account has no record. Unreadable metadata is that one player's problem: it is
    // reported with the user's id and gives none, so a lookup of many users goes on.
    [[nodiscard]] static Tarnwick::Common::Option<PublicProfile> Read(
        const Platform::Services::GameServer::ApiUser& user);
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
