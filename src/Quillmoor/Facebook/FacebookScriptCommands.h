#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Platform::Services::SocialNetwork {
class LocalSocialNetwork;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayModel;
}

namespace Tarnwick::Quillmoor::Facebook {

class FacebookController;

// The automation commands of the social network: "social-next OUTCOME [ACCOUNT]" scripts the next log-in
// dialog, "show-social-login" starts the connect screen and its log-in as the settings switch does, and
// "dump-social [FILE]" tells the network's state, the link flag and the game-server session's user (never
// a token).
class FacebookScriptCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject =
        Platform::Di::Inject<FacebookController, Platform::Services::SocialNetwork::LocalSocialNetwork,
                             OnlinePlay::IOnlinePlayModel, Platform::Async::CancellationToken>;

    FacebookScriptCommands(std::shared_ptr<FacebookController> facebookController,
                           std::shared_ptr<Platform::Services::SocialNetwork::LocalSocialNetwork> network,
                           std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel,
                           std::shared_ptr<Platform::Async::CancellationToken> cancellationToken);
    ~FacebookScriptCommands() override;
    FacebookScriptCommands(const FacebookScriptCommands&) = delete;
    FacebookScriptCommands& operator=(const FacebookScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The text of "dump-social".
    [[nodiscard]] std::string Dump() const;

private:
    std::shared_ptr<FacebookController> facebookController_;
    std::shared_ptr<Platform::Services::SocialNetwork::LocalSocialNetwork> network_;
    std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel_;
    Platform::Async::CancellationToken cancellationToken_;
    bool registered_ = false;
    Platform::Subscription dump_;
};

}  // namespace Tarnwick::Quillmoor::Facebook
