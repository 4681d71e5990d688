/*
 * Looks users up on the game server and turns the raw records into IUser objects with a parsed
 * public profile. The short GetUsersAsync forwards to the wide one, which checks the session,
 * takes client and session from the model, sends the request and converts the answer in the
 * server's order.
 */
#include "Quillmoor/PlayerProfile/PlayerProfilesService.h"

#include <stdexcept>
#include <utility>

#include "Platform/Services/GameServer/IClient.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/PlayerProfile/PublicProfileMetadata.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

using Platform::Async::Task;

PlayerProfilesService::PlayerProfilesService(
    std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel,
    std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService)
    : onlinePlayModel_(std::move(onlinePlayModel)), onlinePlayService_(std::move(onlinePlayService)) {
    if (!onlinePlayModel_ || !onlinePlayService_) {
        throw std::invalid_argument("PlayerProfilesService needs the online-play model and service");
    }
}

Task<std::shared_ptr<const IGetUsersResponse>> PlayerProfilesService::GetUsersAsync(
    std::vector<std::string> ids, Platform::Async::CancellationToken ct) {
    // Empty lists for user names and Facebook ids leave the ids as the sole search key.
    return GetUsersAsync(std::move(ids), {}, {}, std::move(ct));
}

Task<std::shared_ptr<const IGetUsersResponse>> PlayerProfilesService::GetUsersAsync(
    std::vector<std::string> ids, std::vector<std::string> usernames, std::vector<std::string> facebookIds,
    Platform::Async::CancellationToken ct) {
    (void)co_await onlinePlayService_->VerifySession(ct);
    const auto client = onlinePlayModel_->Client().GetOrElse(nullptr);
    const auto session = onlinePlayModel_->Session().GetOrElse(nullptr);
    if (!client || !session) {
        // An empty response and not a null pointer, so callers can loop over Users() directly.
        co_return std::make_shared<const GetUsersResponse>(std::vector<std::shared_ptr<const IUser>>{});
    }
    Platform::Services::GameServer::ApiUsers answer = co_await client->GetUsersAsync(
        *session, std::move(ids), std::move(usernames), std::move(facebookIds), ct);
    // A cancellation that arrives during the request ends in an exception here, before the answer
    // is converted.
    ct.ThrowIfCancellationRequested();

    std::vector<std::shared_ptr<const IUser>> users;
    users.reserve(answer.Users.size());
    for (auto& apiUser : answer.Users) {
        // Must run before apiUser is moved into User below, as it reads the record's metadata.
        // When there is no profile, the option stays empty and the user is still listed.
        PublicProfileOption profile = PublicProfileMetadata::Read(apiUser).Map(
            [](const PublicProfile& read) -> std::shared_ptr<const IReadOnlyPublicProfile> {
                return std::make_shared<const PublicProfile>(read);
            });
        users.push_back(std::make_shared<const User>(std::move(apiUser), std::move(profile)));
    }
    co_return std::make_shared<const GetUsersResponse>(std::move(users));
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
