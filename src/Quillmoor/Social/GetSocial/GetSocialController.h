#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"
#include "Platform/Services/Invites/Identity.h"
#include "Platform/Services/Invites/InviteContent.h"
#include "Platform/Services/Invites/InviteError.h"
#include "Platform/Services/Invites/PromoCode.h"
#include "Platform/Services/Invites/ReferralData.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"
#include "Quillmoor/Social/GetSocial/GetSocialFriendsResponse.h"
#include "Quillmoor/Social/GetSocial/IGetSocialController.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}
namespace Tarnwick::Quillmoor::PlayerResources::Rewards {
class IApplyPlayerRewardCommand;
}
namespace Tarnwick::Quillmoor::UI {
class UIController;
}

namespace Tarnwick::Quillmoor::Social {

class GetSocialModel;
class GetSocialService;

// The one class that talks to the invite service. It signs in with the "Nakama" identity: the
// game-server user id and the token the game server issues for it.
class GetSocialController final : public IGetSocialController {
public:
    using Rewards = PlayerResources::Rewards::PlayerRewardDefinition::Rewards;
    using Reward = PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId;
    using Inject = Platform::Di::Inject<GetSocialService, GetSocialModel, Platform::Di::SignalBus,
                                        PlayerResources::Rewards::IApplyPlayerRewardCommand,
                                        OnlinePlay::IOnlinePlayController, GameSave::IGameSaveController,
                                        Tarnwick::Time::ITimeController, Platform::Di::Lazy<UI::UIController>,
                                        Tarnwick::UI::IUIRootController>;
    using Interfaces = Platform::Di::Interfaces<IGetSocialController>;

    static constexpr const char* NAKAMA_IDENTITY_NAME = "Nakama";
    static constexpr const char* PromoCodeRewardReason = "promo_code";
    static constexpr const char* RewardPopupName = "GenericRewardingPopup";
    static constexpr int PromoCodeWaitSeconds = 30;
    // The sign-in retry doubles from the first delay up to the longest.
    static constexpr int FirstRetryDelaySeconds = 5;
    static constexpr int LongestRetryDelaySeconds = 300;
    // What one promo code may grant of one reward.
    static constexpr int MaxRewardAmount = 10000;
    static constexpr int MaxItemRewardAmount = 20;
    static constexpr size_t MaxPromoCodeLength = 32;
    // The code of InitWithIdentity's answer when the game server gave no token.
    static constexpr int NoTokenError = -1;

    GetSocialController(
        std::shared_ptr<GetSocialService> service, std::shared_ptr<GetSocialModel> model,
        std::shared_ptr<Platform::Di::SignalBus> signalBus,
        std::shared_ptr<PlayerResources::Rewards::IApplyPlayerRewardCommand> applyPlayerReward,
        std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
        Platform::Di::Lazy<UI::UIController> uiController,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController);
    ~GetSocialController() override;
    GetSocialController(const GetSocialController&) = delete;
    GetSocialController& operator=(const GetSocialController&) = delete;

    Platform::Async::Task<> SetupAsync(Ct ct) override;
    Platform::Async::Task<std::vector<std::shared_ptr<const IInviteChannel>>> GetInvitePlatforms(
        Ct ct) override;
    Platform::Async::Task<> UpdateReferralUsers(Ct ct) override;
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetIdentity(const std::string& identityName) override;
    Platform::Async::Task<> ClaimPromoCode(std::string code, Ct ct) override;
    Platform::Async::Task<> SendInvite(std::string channelId, Ct ct) override;
    Platform::Async::Task<std::vector<Platform::Services::Invites::ServiceUser>> GetFriends(Ct ct) override;

    // The signed-in user; logs an error when asked before the service is initialised.
    [[nodiscard]] Tarnwick::Common::Option<Platform::Services::Invites::ServiceUser> CurrentUser() const;
    // One sign-in: none on success, else the service's refusal (also for a missing user id or token).
    Platform::Async::Task<Tarnwick::Common::Option<Platform::Services::Invites::InviteError>>
    InitWithIdentity(Ct ct);
    // Adds the "Nakama" identity to the signed-in user when it lacks one.
    Platform::Async::Task<> LinkNakamaIdentity(Ct ct);
    [[nodiscard]] static Platform::Services::Invites::Identity CreateNakamaIdentity(std::string userID,
                                                                                    std::string accessToken);
    void HandleReferralDataReceived(const Platform::Services::Invites::ReferralData& referralData);
    // Makes every referred user a friend; the addition is not awaited.
    Platform::Async::Task<> AddFriends(Ct ct);
    static void AddFriendsFailed(const Platform::Services::Invites::InviteError& error);
    static void FriendsUpdated(int newFriendCount);
    Platform::Async::Task<> LinkIdentity(Platform::Services::Invites::Identity identity, Ct ct);
    static void LinkSuccess();
    Platform::Async::Task<> LinkConflict(Platform::Services::Invites::Identity identity,
                                         Platform::Services::Invites::ServiceUser conflictUser, Ct ct);
    static void LinkFailure(const Platform::Services::Invites::InviteError& error);
    // The code's "rewards" as written; none (with a warning) when it does not read. Entries that are not
    // reward objects are left out with a warning.
    [[nodiscard]] static Tarnwick::Common::Option<Rewards> ParseRewardsFromPromoCode(
        const Platform::Services::Invites::PromoCode& promoCode);
    // Pays the checked rewards, then records the code claimed, fires PromoCodeClaimedSignal and queues
    // the popup.
    Platform::Async::Task<> RewardPlayer(Rewards rewards, std::string promoCode, Ct ct);
    // Shows the rewards once the game scene's popup layer takes popups.
    Platform::Async::Task<> DeferredRewardPopupQueue(Rewards rewards, Ct ct);
    [[nodiscard]] static Platform::Services::Invites::InviteContent GetDefaultInviteContent();
    // 1 to 32 letters, digits, "_" and "-".
    [[nodiscard]] static bool IsValidPromoCode(std::string_view code);
    // The wait after a refused sign-in that waited `current`.
    [[nodiscard]] static Platform::TimeSpan NextRetryDelay(Platform::TimeSpan current);

private:
    [[nodiscard]] Platform::Async::Task<std::shared_ptr<UI::UIController>> WaitForPopups(Ct ct);
    // The rewards a promo code may grant; the others are left out with a warning.
    [[nodiscard]] Rewards CheckRewards(const Rewards& rewards, const std::string& promoCode) const;
    void RecordClaimed(const std::string& promoCode);
    [[nodiscard]] bool IsInitialized() const;
    [[nodiscard]] Platform::Async::Task<GetSocialFriendsResponse> QueryFriends(std::string userId, Ct ct);

    std::shared_ptr<GetSocialService> service_;
    std::shared_ptr<GetSocialModel> model_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<PlayerResources::Rewards::IApplyPlayerRewardCommand> applyPlayerReward_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    Platform::Di::Lazy<UI::UIController> uiController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    // Ends the referral listener's reach into this object when it goes.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tarnwick::Quillmoor::Social
