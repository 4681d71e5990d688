#include "Quillmoor/OnlinePlay/OnlinePlayController.h"

#include <optional>
#include <utility>

#include "Common/Interfaces/SerializationException.h"
#include "Common/Logging/TWDebug.h"
#include "Common/Utility/InvalidOperationException.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/GameServer/ApiResponseException.h"
#include "Platform/Services/GameServer/IClient.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Quillmoor/OnlinePlay/GiftResponse.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/OnlinePlay/ServerConfigurationSerializer.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

namespace GameServer = Platform::Services::GameServer;
using Platform::Async::Task;
using Tarnwick::Common::Option;
using NameDeclineReasonType = SetTownNameResponse::NameDeclineReasonType;

namespace {

struct Connection {
    std::shared_ptr<GameServer::IClient> client;
    std::shared_ptr<GameServer::ISession> session;
    explicit operator bool() const { return client && session; }
};

Connection Current(const IOnlinePlayModel& model) {
    return Connection{model.Client().GetOrElse(nullptr), model.Session().GetOrElse(nullptr)};
}

Option<std::string> NonEmpty(const std::string& text) {
    return text.empty() ? Option<std::string>() : Option<std::string>(text);
}

// The "publicProfile" member of an account's metadata; none when there is none. Unreadable metadata is
// one player's problem, so it is reported and the lookup goes on.
Option<PlayerProfile::PublicProfile> ReadPublicProfile(const GameServer::ApiUser& user) {
    if (user.Metadata.empty()) {
        return {};
    }
    auto metadata = Platform::Json::Parse(user.Metadata);
    if (!metadata || !metadata->is_object()) {
        TWDebug::LogWarning("The account metadata of user " + user.Id + " is not a JSON object.");
        return {};
    }
    const Platform::Json::JsonValue* member = Platform::Json::FindMember(*metadata, "publicProfile");
    if (member == nullptr || member->is_null()) {
        return {};
    }
    auto profile = Platform::Json::FromJsonValue<PlayerProfile::PublicProfile>(*member);
    if (!profile) {
        TWDebug::LogWarning("The public profile of user " + user.Id +
                            " could not be read: " + profile.Error().ToString());
        return {};
    }
    return std::move(profile).Value();
}

NameDeclineReasonType DeclineReasonOf(const GameServer::ApiResponseException& error) {
    if (error.StatusCode() != 400 || error.GrpcStatusCode() != 3) {
        return NameDeclineReasonType::Error;
    }
    const std::string& message = error.Message();
    if (message == "invalid town name:profanities") {
        return NameDeclineReasonType::Profanity;
    }
    if (message == "invalid town name:too short") {
        return NameDeclineReasonType::TooShort;
    }
    if (message == "invalid town name:too long") {
        return NameDeclineReasonType::TooLong;
    }
    return NameDeclineReasonType::Error;
}

}  // namespace

OnlinePlayController::OnlinePlayController(std::shared_ptr<IOnlinePlayModel> model,
                                           std::shared_ptr<IOnlinePlayService> service,
                                           std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController)
    : model_(std::move(model)),
      service_(std::move(service)),
      uiRootController_(std::move(uiRootController)) {}

Task<ConfigResponseObject> OnlinePlayController::GetConfig(GetConfigPayload payload, Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        throw Tarnwick::Common::InvalidOperationException(
            "No valid client and session when trying to get the game config.");
    }
    const GameServer::ApiRpc answer =
        co_await connection.client->RpcAsync(*connection.session, GetConfigRpc, payload.ToString());
    co_return ServerConfigurationSerializer::DeserializeConfigResponse(answer.Payload);
}

Task<GetUserProfilesResult> OnlinePlayController::GetUserProfiles(std::vector<std::string> playerIds,
                                                                  std::vector<std::string> facebookIds,
                                                                  Ct ct) {
    (void)co_await service_->VerifySession(ct);
    GetUserProfilesResult result;
    const Connection connection = Current(*model_);
    if (!connection) {
        co_return result;
    }
    const GameServer::ApiUsers users = co_await connection.client->GetUsersAsync(
        *connection.session, std::move(playerIds), {}, std::move(facebookIds));
    result.Profiles.reserve(users.Users.size());
    for (const auto& user : users.Users) {
        result.Profiles.emplace_back(NonEmpty(user.Id), NonEmpty(user.FacebookId), ReadPublicProfile(user));
    }
    co_return result;
}

Task<AuthenticationResult> OnlinePlayController::ReAuthenticate(Ct ct) {
    return service_->Authenticate(std::move(ct));
}

Option<std::string> OnlinePlayController::GetPlayerUserID() const {
    return model_->Session().Map([](const std::shared_ptr<GameServer::ISession>& s) { return s->UserId(); });
}

Option<std::string> OnlinePlayController::GetPlayerUsername() const {
    return model_->Session().Map(
        [](const std::shared_ptr<GameServer::ISession>& s) { return s->Username(); });
}

Task<Option<std::shared_ptr<const IGiftResponse>>> OnlinePlayController::GetGifts(Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        co_return Option<std::shared_ptr<const IGiftResponse>>();
    }
    const GameServer::ApiRpc answer = co_await connection.client->RpcAsync(*connection.session, GetGiftRpc);
    if (answer.Payload.find_first_not_of(" \t\r\n") == std::string::npos) {
        co_return Option<std::shared_ptr<const IGiftResponse>>();
    }
    auto document = Platform::Json::Parse(answer.Payload);
    if (!document) {
        throw Tarnwick::Interfaces::SerializationException("The gifts could not be read: " +
                                                           document.Error().ToString());
    }
    if (document->is_null()) {
        co_return Option<std::shared_ptr<const IGiftResponse>>();
    }
    auto response = Platform::Json::FromJsonValue<GiftResponse>(*document);
    if (!response) {
        throw Tarnwick::Interfaces::SerializationException("The gifts could not be read: " +
                                                           response.Error().ToString());
    }
    co_return std::shared_ptr<const IGiftResponse>(
        std::make_shared<const GiftResponse>(std::move(response).Value()));
}

Task<> OnlinePlayController::ConsumeGifts(Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        co_return;
    }
    (void)co_await connection.client->RpcAsync(*connection.session, ConsumeGiftRpc);
}

Task<Option<std::string>> OnlinePlayController::GetLegacyPlayerState(Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        co_return Option<std::string>();
    }
    std::vector<GameServer::ApiReadStorageObjectId> ids{
        {GameStateCollection, LegacyPlayerStateKey, connection.session->UserId()}};
    const GameServer::ApiStorageObjects objects =
        co_await connection.client->ReadStorageObjectsAsync(*connection.session, std::move(ids));
    if (objects.Objects.empty()) {
        co_return Option<std::string>();
    }
    co_return NonEmpty(objects.Objects.front().Value);
}

Task<> OnlinePlayController::DeleteLegacyPlayerState(Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        co_return;
    }
    std::vector<GameServer::ApiDeleteStorageObjectId> ids{
        {GameStateCollection, LegacyPlayerStateKey, std::nullopt}};
    co_await connection.client->DeleteStorageObjectsAsync(*connection.session, std::move(ids));
}

Task<SetTownNameResponse> OnlinePlayController::SetTownName(std::string name, Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        // Nothing was renamed, so nothing may report success.
        co_return SetTownNameResponse(false, NameDeclineReasonType::Error);
    }
    const std::string payload = Platform::Json::Dump(Platform::Json::JsonValue{{"townName", name}});
    std::optional<NameDeclineReasonType> refusal;
    try {
        (void)co_await connection.client->RpcAsync(*connection.session, SetTownNameRpc, payload);
    } catch (const GameServer::ApiResponseException& error) {
        refusal = DeclineReasonOf(error);
    }
    if (refusal) {
        co_return SetTownNameResponse(false, *refusal);
    }
    ct.ThrowIfCancellationRequested();
    co_return SetTownNameResponse(true, NameDeclineReasonType::None);
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
