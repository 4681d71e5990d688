#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Social/IFriendsController.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::Facebook {
class IFacebookController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}

namespace Tarnwick::Quillmoor::Social {

class IGetSocialController;
class SocialModel;

// Friends from the invite service (their game-server ids) and from the social network (their ids there),
// looked up together on the game server; only players with a town are friends to show.
class FriendsController final : public IFriendsController {
public:
    static constexpr const char* PlayerIdentity = "Nakama";

    using Interfaces = Platform::Di::Interfaces<IFriendsController>;
    using Inject =
        Platform::Di::Inject<IGetSocialController, Facebook::IFacebookController,
                             OnlinePlay::IOnlinePlayController, Time::ITimeController, SocialModel>;

    FriendsController(std::shared_ptr<IGetSocialController> getSocialController,
                      std::shared_ptr<Facebook::IFacebookController> facebookController,
                      std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
                      std::shared_ptr<Time::ITimeController> timeController,
                      std::shared_ptr<SocialModel> model);

    // A lookup that fails keeps the cached list and its time, with one error in the log.
    [[nodiscard]] Platform::Async::Task<std::vector<FriendInfo>> GetFriends(
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<std::vector<FriendInfo>> GetFriendList(
        Platform::Async::CancellationToken ct);
    // The invite service's friends as friend records carrying their game-server ids.
    [[nodiscard]] Platform::Async::Task<std::vector<FriendInfo>> GetGetSocialFriends(
        Platform::Async::CancellationToken ct);

private:
    std::shared_ptr<IGetSocialController> getSocialController_;
    std::shared_ptr<Facebook::IFacebookController> facebookController_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    std::shared_ptr<Time::ITimeController> timeController_;
    std::shared_ptr<SocialModel> model_;
};

}  // namespace Tarnwick::Quillmoor::Social
