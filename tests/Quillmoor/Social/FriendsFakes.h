#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Services/Invites/ServiceUser.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Facebook/IFacebookController.h"
#include "Quillmoor/OnlinePlay/Networking/NetworkAggregate.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"
#include "Quillmoor/Social/GetSocial/IGetSocialController.h"
#include "Support/UnusedOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Social::Testing {

using Platform::Async::Task;
using Tarnwick::Common::Option;

// The social network: who is logged in, the friend ids it gives, and pictures the test hands out.
class FakeFacebook final : public Facebook::IFacebookController {
public:
    bool loggedIn = false;
    std::vector<std::string> friendIds;
    // Counts started log-ins, so a test can tell that a log-in was blocked before reaching the
    // social network.
    int logInFlows = 0;
    // Each picture request, in order; the test answers it through its source.
    std::vector<
        std::pair<std::string, Platform::Async::TaskCompletionSource<Option<Platform::Ui::SpritePtr>>>>
        pictures;

    [[nodiscard]] bool IsLoggedIn() const override { return loggedIn; }
    // Succeeds at once and leaves the user logged in, so the next GetFriendIDs call returns the
    // ids.
    Task<> ShowLogInFlow(Platform::Async::CancellationToken) override {
        ++logInFlows;
        loggedIn = true;
        return Task<>::CompletedTask();
    }
    Task<> LogOut(Platform::Async::CancellationToken) override { return Task<>::CompletedTask(); }
    Task<std::vector<std::string>> GetFriendIDs(Platform::Async::CancellationToken) override {
        // Logged out gives an empty list, not a failure, even when friendIds is filled; a test can
        // set the ids first and log in later.
        return Task<std::vector<std::string>>::FromResult(loggedIn ? friendIds : std::vector<std::string>());
    }
    // Leaves the task open. Asking twice for the same id adds two entries, so the size of the list
    // is the number of requests made.
    Task<Option<Platform::Ui::SpritePtr>> GetFriendPicture(std::string id,
                                                           Platform::Async::CancellationToken) override {
        pictures.emplace_back(std::move(id),
                              Platform::Async::TaskCompletionSource<Option<Platform::Ui::SpritePtr>>());
        return pictures.back().second.GetTask();
    }
    // Handlers are dropped, so a log-in here triggers no post-login work.
    void RegisterPostLoginHandler(std::shared_ptr<Facebook::IFacebookPostLoginHandler>) override {}
    void UnRegisterPostLoginHandler(const std::shared_ptr<Facebook::IFacebookPostLoginHandler>&) override {}
};

// The game server's user lookup: answers the accounts it holds among the ids asked, in its own order.
class ProfilesServer final : public Quillmoor::Testing::UnusedOnlinePlayController {
public:
    struct Account {
        std::string playerId;
        std::string facebookId;  // empty: none
        // Empty stands for an account the server knows but has no profile for. Add always sets
        // one, so such an account is pushed into the list directly.
        Option<PlayerProfile::PublicProfile> profile;
    };
    // Ids need not be unique: two accounts with the same player id are both answered.
    std::vector<Account> accounts;
    bool fail = false;
    int lookups = 0;
    // Holds the ids of the latest lookup, as each call overwrites them.
    std::vector<std::string> askedPlayers;
    std::vector<std::string> askedFacebook;

    // An empty town is still stored as a set town name, which differs from an account without any
    // profile.
    void Add(std::string playerId, std::string town, int level, std::string facebookId = {}) {
        PlayerProfile::PublicProfile profile;
        profile.SetLevel(level);
        profile.SetTownName(std::move(town));
        accounts.push_back({std::move(playerId), std::move(facebookId), profile});
    }

    Task<OnlinePlay::GetUserProfilesResult> GetUserProfiles(std::vector<std::string> playerIds,
                                                            std::vector<std::string> facebookIds,
                                                            Ct) override {
        // Counted and recorded before the failure check, so a failed lookup shows up in these
        // fields too.
        ++lookups;
        askedPlayers = playerIds;
        askedFacebook = facebookIds;
        if (fail) {
            return Fail<OnlinePlay::GetUserProfilesResult>();
        }
        OnlinePlay::GetUserProfilesResult result;
        for (const auto& account : accounts) {
            const bool byPlayer =
                std::find(playerIds.begin(), playerIds.end(), account.playerId) != playerIds.end();
            // The empty check comes first, so an account without a social-network id cannot match
            // an empty id in the request.
            const bool byFacebook =
                !account.facebookId.empty() &&
                std::find(facebookIds.begin(), facebookIds.end(), account.facebookId) != facebookIds.end();
            // One test for both ids means an account found by player id and by social-network id
            // is answered once. With player-3 / fb-3 stored, asking for both gives one profile.
            if (byPlayer || byFacebook) {
                // A missing social-network id goes out as an empty option, not as an empty string,
                // so callers can tell that there is none.
                result.Profiles.emplace_back(Option<std::string>(account.playerId),
                                             account.facebookId.empty()
                                                 ? Option<std::string>()
                                                 : Option<std::string>(account.facebookId),
                                             account.profile);
            }
        }
        return Task<OnlinePlay::GetUserProfilesResult>::FromResult(std::move(result));
    }
};

// The invite service's friends and referral updates.
class FriendsGetSocial final : public IGetSocialController {
public:
    std::vector<Platform::Services::Invites::ServiceUser> friends;
    // Number of referral refreshes asked for; no referral data is changed by them.
    int updates = 0;

    void AddFriend(std::string serviceId, std::string playerId) {
        Platform::Services::Invites::ServiceUser user;
        user.Id = std::move(serviceId);
        // An empty player id leaves the identity out altogether, giving a friend of the invite
        // service who has no account on the game server.
        if (!playerId.empty()) {
            user.Identities["Nakama"] = std::move(playerId);
        }
        friends.push_back(std::move(user));
    }

    Task<> SetupAsync(Ct) override { return Task<>::CompletedTask(); }
    Task<std::vector<std::shared_ptr<const IInviteChannel>>> GetInvitePlatforms(Ct) override {
        return Task<std::vector<std::shared_ptr<const IInviteChannel>>>::FromResult({});
    }
    Task<> UpdateReferralUsers(Ct) override {
        ++updates;
        return Task<>::CompletedTask();
    }
    [[nodiscard]] Option<std::string> GetIdentity(const std::string&) override { return {}; }
    Task<> ClaimPromoCode(std::string, Ct) override { return Task<>::CompletedTask(); }
    Task<> SendInvite(std::string, Ct) override { return Task<>::CompletedTask(); }
    Task<std::vector<Platform::Services::Invites::ServiceUser>> GetFriends(Ct) override {
        // Answers with the list as it stands at the time of the call, with no need for a set-up
        // first.
        return Task<std::vector<Platform::Services::Invites::ServiceUser>>::FromResult(friends);
    }
};

// A device with or without a network.
class SwitchedNetwork final : public Networking::NetworkAggregate {
public:
    // The base gets no collaborator, so the connection check has to be overridden here; the answer
    // comes from the flag alone.
    SwitchedNetwork() : NetworkAggregate(nullptr) {}
    bool connected = true;
    [[nodiscard]] Task<bool> HasNetworkConnection() const override {
        return Task<bool>::FromResult(connected);
    }
};

}  // namespace Tarnwick::Quillmoor::Social::Testing
