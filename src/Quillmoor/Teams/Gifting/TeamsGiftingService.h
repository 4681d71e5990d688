#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingService.h"

namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
class IOnlinePlayModel;
class IOnlinePlayService;
}  // namespace Tarnwick::Quillmoor::OnlinePlay
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

class HelpRequestResponseJson;

// Every operation checks the session first, then calls with the model's client and session of that moment.
// Without either it ends at once with its empty result and sends nothing. It keeps nothing between calls.
class TeamsGiftingService final : public ITeamsGiftingService {
public:
    using Interfaces = Platform::Di::Interfaces<ITeamsGiftingService>;
    using Inject = Platform::Di::Inject<OnlinePlay::IOnlinePlayService, OnlinePlay::IOnlinePlayModel,
                                        Items::IItemSettingsAggregate, OnlinePlay::IOnlinePlayController>;

    static constexpr const char* AskHelpRpc = "team-gifting-ask-help";
    static constexpr const char* GiveHelpRpc = "team-gifting-give-help";
    static constexpr const char* CancelHelpRpc = "team-gifting-cancel-help";
    static constexpr const char* ClaimRequestRpc = "team-gifting-claim-request";
    static constexpr const char* GetRequestsRpc = "team-gifting-get-requests";

    TeamsGiftingService(std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService,
                        std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel,
                        std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                        std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController);

    Platform::Async::Task<RequestOption> AskHelp(std::shared_ptr<const ITeamsGiftingRecommendedItem> item,
                                                 Platform::TimeSpan decayDuration,
                                                 Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<RequestOption> GiveHelp(RequestPtr helpRequest,
                                                  Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<bool> CancelHelp(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<bool> ClaimRequest(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<StateOption> GetRequests(Platform::Async::CancellationToken ct) override;

private:
    // The reply's payload text; none when there is no session, or the call failed (logged).
    Platform::Async::Task<std::optional<std::string>> Call(std::string rpc,
                                                           std::optional<std::string> payload,
                                                           Platform::Async::CancellationToken ct);
    // None (warned) when the catalogue has no such item.
    [[nodiscard]] RequestOption ToHelpRequest(const HelpRequestResponseJson& reply,
                                              const std::string& requesterUserID) const;

    std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService_;
    std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
