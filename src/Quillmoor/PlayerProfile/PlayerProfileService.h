/*
 * Declares the account service that sends the player's avatar name through the online-play service
 * and model, both injected as shared pointers.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileService.h"

namespace Tarnwick::Quillmoor::OnlinePlay {
// Forward declarations are enough here, as the header holds pointers to these types; the
// implementation includes the full headers.
class IOnlinePlayModel;
class IOnlinePlayService;
}  // namespace Tarnwick::Quillmoor::OnlinePlay

namespace Tarnwick::Quillmoor::PlayerProfile {

class PlayerProfileService final : public IPlayerProfileService {
public:
    using Inject = Platform::Di::Inject<OnlinePlay::IOnlinePlayService, OnlinePlay::IOnlinePlayModel>;
    using Interfaces = Platform::Di::Interfaces<IPlayerProfileService>;

    // Takes its arguments in the order of the Inject list and throws std::invalid_argument when
    // either is null.
    PlayerProfileService(std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService,
                         std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel);

    Platform::Async::Task<> UpdateAvatar(std::string avatarName,
                                         Platform::Async::CancellationToken ct) override;

private:
    std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService_;
    std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
