#include "Quillmoor/Teams/Gifting/TeamsGiftingService.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/Interfaces/SerializationException.h"
#include "Common/Logging/TWDebug.h"
#include "Common/Utility/StringExtensions.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Services/GameServer/IClient.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Platform/Services/GameServer/ServerUnavailableException.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/Teams/Gifting/AskHelpRequestJson.h"
#include "Quillmoor/Teams/Gifting/GetRequestsResponseJson.h"
#include "Quillmoor/Teams/Gifting/GiveHelpRequestJson.h"
#include "Quillmoor/Teams/Gifting/HelpRequestResponseJson.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequest.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingState.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

namespace GameServer = Platform::Services::GameServer;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

constexpr const char* AskNoReply = "Unable to request help: The response was not in the expected format.";
constexpr const char* GiveNoReply = "Unable to give help: The response was not in the expected format.";
constexpr const char* GetNoReply =
    "Unable to retrieve help requests: The response was not in the expected format.";

// None, blanks, or JSON null.
bool HoldsNothing(std::string_view payload) {
    const std::string_view trimmed = Tarnwick::Utility::Trim(payload);
    return trimmed.empty() || trimmed == "null";
}

// The reply read as T; none when there is nothing to read (`noReply` logged as an error, when given) or it
// does not read (logged as an exception).
template <class T>
std::optional<T> Read(const std::string& rpc, const std::string& payload, const char* noReply) {
    if (HoldsNothing(payload)) {
        if (noReply) {
            TWDebug::LogError(noReply);
        }
        return std::nullopt;
    }
    auto reply = Platform::Json::FromJson<T>(payload);
    if (!reply) {
        TWDebug::LogException(Tarnwick::Interfaces::SerializationException(
            "The reply of " + rpc + " could not be read: " + reply.Error().ToString()));
        return std::nullopt;
    }
    return std::move(reply).Value();
}

Platform::DateTime UtcOf(int64_t unixSeconds) {
    return Platform::DateTime::FromUnixTimeSeconds(unixSeconds);
}

void WarnUnknownItem(const std::string& itemId) {
    TWDebug::LogWarning("Requested item ID '" + itemId + "' is unknown.");
}

}  // namespace

TeamsGiftingService::TeamsGiftingService(
    std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService,
    std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController)
    : onlinePlayService_(std::move(onlinePlayService)),
      onlinePlayModel_(std::move(onlinePlayModel)),
      itemSettingsAggregate_(std::move(itemSettingsAggregate)),
      onlinePlayController_(std::move(onlinePlayController)) {
    if (!onlinePlayService_ || !onlinePlayModel_ || !itemSettingsAggregate_ || !onlinePlayController_) {
        throw std::invalid_argument(
            "TeamsGiftingService needs the online-play service, model and controller and the item catalogue");
    }
}

Task<std::optional<std::string>> TeamsGiftingService::Call(std::string rpc,
                                                           std::optional<std::string> payload,
                                                           CancellationToken ct) {
    // Only the session check is cancellable: a call once sent is seen through.
    (void)co_await onlinePlayService_->VerifySession(ct);
    const auto client = onlinePlayModel_->Client().GetOrElse(nullptr);
    const auto session = onlinePlayModel_->Session().GetOrElse(nullptr);
    if (!client || !session) {
        co_return std::nullopt;
    }
    try {
        auto call = client->RpcAsync(*session, rpc, std::move(payload));
        GameServer::ApiRpc answer = co_await call;
        co_return std::move(answer.Payload);
    } catch (const GameServer::ServerUnavailableException& unavailable) {
        // The game's own server cannot start (a full device): expected, and told once by the server itself.
        TWDebug::LogWarning(std::string("The gifting call ") + rpc +
                            " found no game server: " + unavailable.what());
    } catch (const std::exception& error) {
        TWDebug::LogException(error);
    }
    co_return std::nullopt;
}

ITeamsGiftingService::RequestOption TeamsGiftingService::ToHelpRequest(
    const HelpRequestResponseJson& reply, const std::string& requesterUserID) const {
    const auto item = itemSettingsAggregate_->GetItemSettings(reply.item).GetOrElse(nullptr);
    if (!item) {
        // A request without its item would break every screen that shows it.
        WarnUnknownItem(reply.item);
        return {};
    }
    std::vector<IReadOnlyTeamsGiftingHelpRequest::HelperPtr> helpers;
    helpers.reserve(reply.helpers.size());
    for (const auto& [userId, helper] : reply.helpers) {
        helpers.push_back(
            std::make_shared<const TeamsGiftingHelpRequest::Helper>(userId, UtcOf(helper.helpTime)));
    }
    return RequestPtr(std::make_shared<const TeamsGiftingHelpRequest>(
        TeamsGiftingHelpRequestIdentifier{requesterUserID, reply.time},
        std::shared_ptr<const Gameplay::Data::IItemData>(item), reply.helpsRequired, UtcOf(reply.time),
        UtcOf(reply.time + reply.decayDuration), std::move(helpers)));
}

Task<ITeamsGiftingService::RequestOption> TeamsGiftingService::AskHelp(
    std::shared_ptr<const ITeamsGiftingRecommendedItem> item, Platform::TimeSpan decayDuration,
    CancellationToken ct) {
    AskHelpRequestJson ask;
    ask.item = item->ItemData()->ID();
    ask.helpsRequired = item->RequiredHelps();
    ask.decayDuration = decayDuration.Ticks() / Platform::TimeSpan::TicksPerSecond;
    auto call = Call(AskHelpRpc, Platform::Json::ToJson(ask), ct);
    const auto payload = co_await call;
    if (!payload) {
        co_return RequestOption();
    }
    const auto reply = Read<HelpRequestResponseJson>(AskHelpRpc, *payload, AskNoReply);
    const auto ownId = onlinePlayController_->GetPlayerUserID();
    if (!reply || !ownId.HasValue()) {
        co_return RequestOption();
    }
    co_return ToHelpRequest(*reply, ownId.GetOrElse(std::string()));
}

Task<ITeamsGiftingService::RequestOption> TeamsGiftingService::GiveHelp(RequestPtr helpRequest,
                                                                        CancellationToken ct) {
    // The request is named by its asker and its time: never the helper's own.
    GiveHelpRequestJson give;
    give.userId = helpRequest->Identifier().RequesterUserID;
    give.askHelpRequestTime = helpRequest->Identifier().RequestTimeValue;
    auto call = Call(GiveHelpRpc, Platform::Json::ToJson(give), ct);
    const auto payload = co_await call;
    if (!payload) {
        co_return RequestOption();
    }
    const auto reply = Read<HelpRequestResponseJson>(GiveHelpRpc, *payload, GiveNoReply);
    if (!reply) {
        co_return RequestOption();
    }
    co_return ToHelpRequest(*reply, helpRequest->Identifier().RequesterUserID);
}

Task<bool> TeamsGiftingService::CancelHelp(CancellationToken ct) {
    auto call = Call(CancelHelpRpc, std::nullopt, ct);
    const auto payload = co_await call;
    co_return payload.has_value();
}

Task<bool> TeamsGiftingService::ClaimRequest(CancellationToken ct) {
    auto call = Call(ClaimRequestRpc, std::nullopt, ct);
    const auto payload = co_await call;
    co_return payload&& Read<HelpRequestResponseJson>(ClaimRequestRpc, *payload, nullptr).has_value();
}

Task<ITeamsGiftingService::StateOption> TeamsGiftingService::GetRequests(CancellationToken ct) {
    auto call = Call(GetRequestsRpc, std::nullopt, ct);
    const auto payload = co_await call;
    if (!payload) {
        co_return StateOption();
    }
    const auto reply = Read<GetRequestsResponseJson>(GetRequestsRpc, *payload, GetNoReply);
    if (!reply) {
        co_return StateOption();
    }
    std::vector<IReadOnlyTeamsGiftingState::RequestPtr> requests;
    requests.reserve(reply->helpRequests.size());
    for (const auto& [requesterId, request] : reply->helpRequests) {
        for (const auto& converted : ToHelpRequest(request, requesterId)) {
            requests.push_back(converted);
        }
    }
    co_return std::shared_ptr<const IReadOnlyTeamsGiftingState>(
        std::make_shared<const TeamsGiftingState>(std::move(requests)));
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
