/*
 * Declares the service that asks the game server for users, together with the two classes its
 * answer is made of. GetUsersResponse holds the list, and User wraps one server record plus the
 * profile parsed from it. Both are filled in the constructor and have no setters, so an answer can
 * be shared through pointers to const. String, list and profile getters return references into
 * these objects, which must therefore outlive any use of them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Services/GameServer/ApiUser.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/PlayerProfile/IGetUsersResponse.h"
#include "Quillmoor/PlayerProfile/IPlayerProfilesService.h"
#include "Quillmoor/PlayerProfile/IUser.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// The user lookup on the game server, with the session checked first. Without a client or a session the
// answer has no users and nothing is sent.
class PlayerProfilesService final : public IPlayerProfilesService {
public:
    using Inject = Platform::Di::Inject<OnlinePlay::IOnlinePlayModel, OnlinePlay::IOnlinePlayService>;
    using Interfaces = Platform::Di::Interfaces<IPlayerProfilesService>;

    // Shares ownership of its users: a caller that copies one pointer keeps that user alive after
    // the response is gone.
    class GetUsersResponse final : public IGetUsersResponse {
    public:
        // Takes the list by value, so a caller can move it in; an empty list is a normal answer.
        explicit GetUsersResponse(std::vector<std::shared_ptr<const IUser>> users)
            : users_(std::move(users)) {}
        [[nodiscard]] const std::vector<std::shared_ptr<const IUser>>& Users() const override {
            return users_;
        }

    private:
        std::vector<std::shared_ptr<const IUser>> users_;
    };

    // The server's record with the public profile read from its metadata.
    class User final : public IUser {
    public:
        // Both arguments are moved in. The profile must be read from the record beforehand, as no
        // parsing happens here.
        User(Platform::Services::GameServer::ApiUser apiUser, PublicProfileOption profile)
            : apiUser_(std::move(apiUser)), profile_(std::move(profile)) {}

        // The getters from here to Username pass the server's fields through unchanged, so an
        // empty string stays an empty string.
        [[nodiscard]] const std::string& AppleId() const override { return apiUser_.AppleId; }
        [[nodiscard]] const std::string& AvatarUrl() const override { return apiUser_.AvatarUrl; }
        [[nodiscard]] const std::string& CreateTime() const override { return apiUser_.CreateTime; }
        [[nodiscard]] const std::string& DisplayName() const override { return apiUser_.DisplayName; }
        [[nodiscard]] int EdgeCount() const override { return apiUser_.EdgeCount; }
        [[nodiscard]] const std::string& FacebookId() const override { return apiUser_.FacebookId; }
        [[nodiscard]] const std::string& FacebookInstantGameId() const override {
            return apiUser_.FacebookInstantGameId;
        }
        [[nodiscard]] const std::string& GamecenterId() const override { return apiUser_.GamecenterId; }
        [[nodiscard]] const std::string& GoogleId() const override { return apiUser_.GoogleId; }
        // PlayerProfilesController uses this as its cache key and skips users whose id is empty.
        [[nodiscard]] const std::string& Id() const override { return apiUser_.Id; }
        [[nodiscard]] const std::string& LangTag() const override { return apiUser_.LangTag; }
        [[nodiscard]] const std::string& Location() const override { return apiUser_.Location; }
        [[nodiscard]] const std::string& Metadata() const override { return apiUser_.Metadata; }
        [[nodiscard]] bool Online() const override { return apiUser_.Online; }
        [[nodiscard]] const std::string& SteamId() const override { return apiUser_.SteamId; }
        [[nodiscard]] const std::string& Timezone() const override { return apiUser_.Timezone; }
        [[nodiscard]] const std::string& UpdateTime() const override { return apiUser_.UpdateTime; }
        [[nodiscard]] const std::string& Username() const override { return apiUser_.Username; }
        // Empty when the metadata gave no profile; the metadata itself stays available through
        // Metadata().
        [[nodiscard]] const PublicProfileOption& PublicProfile() const override { return profile_; }

    private:
        Platform::Services::GameServer::ApiUser apiUser_;
        PublicProfileOption profile_;
    };

    // Follows the order of the Inject list, model before service; a null argument throws
    // std::invalid_argument.
    PlayerProfilesService(std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel,
                          std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService);

    // The lookup by id alone; it runs the wider one below with two empty lists.
    Platform::Async::Task<std::shared_ptr<const IGetUsersResponse>> GetUsersAsync(
        std::vector<std::string> ids, Platform::Async::CancellationToken ct) override;
    // The wider lookup: by ids, user names and social-network ids at once.
    Platform::Async::Task<std::shared_ptr<const IGetUsersResponse>> GetUsersAsync(
        std::vector<std::string> ids, std::vector<std::string> usernames,
        std::vector<std::string> facebookIds, Platform::Async::CancellationToken ct);

private:
    std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel_;
    std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
