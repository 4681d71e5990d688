/*
 * Bundles what a lookup found for one account: two ids and a public profile. Each is optional on
 * its own and nothing requires one to be set, so readers check each before use.
 */
#pragma once

#include <string>
#include <utility>

#include "Common/Option/Option.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// One account found by a user lookup.
class UserProfileResult {
public:
    UserProfileResult(Tarnwick::Common::Option<std::string> playerId,
                      Tarnwick::Common::Option<std::string> facebookId,
                      Tarnwick::Common::Option<PlayerProfile::PublicProfile> profile)
        : playerId_(std::move(playerId)), facebookId_(std::move(facebookId)), profile_(std::move(profile)) {}

    // The game-server user id.
    [[nodiscard]] const Tarnwick::Common::Option<std::string>& PlayerId() const { return playerId_; }
    // The social-network id of the account.
    [[nodiscard]] const Tarnwick::Common::Option<std::string>& FacebookId() const { return facebookId_; }
    // Refers into this object, as the id getters do, so the reference is valid only while the
    // result lives; copy the profile to keep it longer.
    [[nodiscard]] const Tarnwick::Common::Option<PlayerProfile::PublicProfile>& Profile() const {
        return profile_;
    }

private:
    Tarnwick::Common::Option<std::string> playerId_;
    Tarnwick::Common::Option<std::string> facebookId_;
    Tarnwick::Common::Option<PlayerProfile::PublicProfile> profile_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
