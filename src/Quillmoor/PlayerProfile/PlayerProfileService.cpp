/*
 * Sends an avatar name to the game server as an account update. The session is checked first, then
 * client and session are taken from the online-play model, and the request goes out when both
 * exist.
 */
#include "Quillmoor/PlayerProfile/PlayerProfileService.h"

#include <stdexcept>
#include <utility>

#include "Platform/Services/GameServer/ApiUpdateAccountRequest.h"
#include "Platform/Services/GameServer/IClient.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

PlayerProfileService::PlayerProfileService(std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService,
                                           std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel)
    : onlinePlayService_(std::move(onlinePlayService)), onlinePlayModel_(std::move(onlinePlayModel)) {
    if (!onlinePlayService_ || !onlinePlayModel_) {
        throw std::invalid_argument("PlayerProfileService needs the online-play service and model");
    }
}

Platform::Async::Task<> PlayerProfileService::UpdateAvatar(std::string avatarName,
                                                           Platform::Async::CancellationToken ct) {
    (void)co_await onlinePlayService_->VerifySession(ct);
    // Read after the check has finished, so the model's values at that moment are used; the locals
    // then live in the coroutine frame during the request.
    const auto client = onlinePlayModel_->Client().GetOrElse(nullptr);
    const auto session = onlinePlayModel_->Session().GetOrElse(nullptr);
    // Without both, the task ends normally and nothing is sent.
    if (!client || !session) {
        co_return;
    }
    Platform::Services::GameServer::ApiUpdateAccountRequest update;
    // The name travels in the AvatarUrl field; no other field is set here.
    update.AvatarUrl = std::move(avatarName);
    co_await client->UpdateAccountAsync(*session, std::move(update), ct);
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
