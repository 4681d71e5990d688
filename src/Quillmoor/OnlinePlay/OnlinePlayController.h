#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::OnlinePlay {

class IOnlinePlayModel;
class IOnlinePlayService;

class OnlinePlayController final : public IOnlinePlayController {
public:
    using Inject =
        Platform::Di::Inject<IOnlinePlayModel, IOnlinePlayService, Tarnwick::UI::IUIRootController>;
    using Interfaces = Platform::Di::Interfaces<IOnlinePlayController>;

    static constexpr const char* GetConfigRpc = "get-game-configuration-v2";
    static constexpr const char* GetGiftRpc = "get-gift";
    static constexpr const char* ConsumeGiftRpc = "consume-gift";
    static constexpr const char* SetTownNameRpc = "set-town-name";
    static constexpr const char* GameStateCollection = "gamestate";
    static constexpr const char* LegacyPlayerStateKey = "mainstate_legacy";

    OnlinePlayController(std::shared_ptr<IOnlinePlayModel> model, std::shared_ptr<IOnlinePlayService> service,
                         std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController);

    Platform::Async::Task<ConfigResponseObject> GetConfig(GetConfigPayload payload, Ct ct) override;
    Platform::Async::Task<GetUserProfilesResult> GetUserProfiles(std::vector<std::string> playerIds,
                                                                 std::vector<std::string> facebookIds,
                                                                 Ct ct) override;
    Platform::Async::Task<AuthenticationResult> ReAuthenticate(Ct ct) override;
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUserID() const override;
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUsername() const override;
    Platform::Async::Task<Tarnwick::Common::Option<std::shared_ptr<const IGiftResponse>>> GetGifts(
        Ct ct) override;
    Platform::Async::Task<> ConsumeGifts(Ct ct) override;
    Platform::Async::Task<Tarnwick::Common::Option<std::string>> GetLegacyPlayerState(Ct ct) override;
    Platform::Async::Task<> DeleteLegacyPlayerState(Ct ct) override;
    Platform::Async::Task<SetTownNameResponse> SetTownName(std::string name, Ct ct) override;

private:
    std::shared_ptr<IOnlinePlayModel> model_;
    std::shared_ptr<IOnlinePlayService> service_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
