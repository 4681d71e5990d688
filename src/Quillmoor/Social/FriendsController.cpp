/*
 * Answers friend requests from a cached list in the shared model, or rebuilds that list once it is
 * old enough. GetFriends decides between the two and is the method here that writes the cache.
 * GetFriendList does the rebuild: it collects player ids through GetGetSocialFriends, then
 * Facebook ids, and sends both to the online play controller in one profile request. The steps run
 * one after another, and a failure in one of them ends the rebuild.
 */
#include "Quillmoor/Social/FriendsController.h"

#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Facebook/IFacebookController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/Social/GetSocial/IGetSocialController.h"
#include "Quillmoor/Social/SocialModel.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Social {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

FriendsController::FriendsController(std::shared_ptr<IGetSocialController> getSocialController,
                                     std::shared_ptr<Facebook::IFacebookController> facebookController,
                                     std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
                                     std::shared_ptr<Time::ITimeController> timeController,
                                     std::shared_ptr<SocialModel> model)
    : getSocialController_(std::move(getSocialController)),
      facebookController_(std::move(facebookController)),
      onlinePlayController_(std::move(onlinePlayController)),
      timeController_(std::move(timeController)),
      model_(std::move(model)) {}

Task<std::vector<FriendInfo>> FriendsController::GetFriends(CancellationToken ct) {
    const auto model = model_;
    const Platform::TimeSpan age = timeController_->CurrentUtc() - model->LastFriendListUpdateUTC;
    // With an interval of 60 seconds, for instance, an age of 59 returns the cached list and an
    // age of exactly 60 starts a new lookup. A clock behind the stored time gives a negative age,
    // which also counts as fresh.
    if (age < Platform::TimeSpan::FromSeconds(model->MinFriendListUpdateIntervalSeconds)) {
        co_return model->Friends;
    }
    std::vector<FriendInfo> friends;
    std::exception_ptr cancelled;
    std::exception_ptr failure;
    // Cancellation has its own handler because the general one leads to the cached list, and a
    // cancelled caller must get the exception instead.
    try {
        friends = co_await GetFriendList(ct);
    } catch (const Platform::Async::OperationCanceledException&) {
        cancelled = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (cancelled) {
        std::rethrow_exception(cancelled);
    }
    // The last list stays, and its time, so the next call tries again.
    if (failure) {
        TWDebug::LogException(failure);
        co_return model->Friends;
    }
    // The clock is read again after the lookup, so the interval runs from its end and not from its
    // start. An empty result is cached like any other.
    model->Friends = friends;
    model->LastFriendListUpdateUTC = timeController_->CurrentUtc();
    co_return friends;
}

Task<std::vector<FriendInfo>> FriendsController::GetFriendList(CancellationToken ct) {
    const std::vector<FriendInfo> inviteFriends = co_await GetGetSocialFriends(ct);
    std::vector<std::string> playerIds;
    // Records without a player id add nothing, so three friends of whom one lacks an id give two
    // ids to look up.
    for (const auto& friendInfo : inviteFriends) {
        friendInfo.PlayerId.MatchSome([&playerIds](const std::string& id) { playerIds.push_back(id); });
    }
    std::vector<std::string> facebookIds = co_await facebookController_->GetFriendIDs(ct);
    const OnlinePlay::GetUserProfilesResult found =
        co_await onlinePlayController_->GetUserProfiles(std::move(playerIds), std::move(facebookIds), ct);
    // A cancellation that came in during the profile request throws here, before GetFriends can
    // store the result.
    ct.ThrowIfCancellationRequested();
    std::vector<FriendInfo> friends;
    for (const auto& user : found.Profiles) {
        // A missing profile, a missing town name and an empty town name all fail this test.
        const bool hasTown = user.Profile().Exists([](const PlayerProfile::PublicProfile& profile) {
            return profile.TownName().Exists([](const std::string& town) { return !town.empty(); });
        });
        if (hasTown) {
            // The values must follow FriendInfo's field order: both ids go into fields of the same
            // type, so the compiler would not catch a swap.
            friends.push_back({user.FacebookId(), user.PlayerId(), user.Profile()});
        }
    }
    co_return friends;
}

Task<std::vector<FriendInfo>> FriendsController::GetGetSocialFriends(CancellationToken ct) {
    const auto users = co_await getSocialController_->GetFriends(ct);
    std::vector<FriendInfo> friends;
    friends.reserve(users.size());
    for (const auto& user : users) {
        FriendInfo friendInfo;
        // A user whose identity is missing or empty still gets a record, but without a player id,
        // so no empty id reaches the profile request.
        if (const auto identity = user.Identities.find(PlayerIdentity);
            identity != user.Identities.end() && !identity->second.empty()) {
            friendInfo.PlayerId = identity->second;
        }
        friends.push_back(std::move(friendInfo));
    }
    co_return friends;
}

}  // namespace Tarnwick::Quillmoor::Social
