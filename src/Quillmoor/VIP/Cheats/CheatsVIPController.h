#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/VIP/Cheats/ICheatsVIPController.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::VIP {

// Wraps the real VIP controller: every answer is the wrapped one's except the feature switch, which the
// forced state of the preferences may override (and with it whether the pass may be bought). Clearing or
// cutting short the saved pass writes the wrapped controller's reactive state directly, so the screens
// follow at once.
class CheatsVIPController final : public ICheatsVIPController {
public:
    using Interfaces = Platform::Di::Interfaces<ICheatsVIPController, IVIPController>;
    using Inject = Platform::Di::Inject<IVIPController, GameSave::IGameSaveController, Time::ITimeController,
                                        IVIPController::ConfigOption>;

    static constexpr const char* FORCED_VIP_STATE = "Cheat_VIPForcedState";

    CheatsVIPController(std::shared_ptr<IVIPController> vipController,
                        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                        std::shared_ptr<Time::ITimeController> timeController,
                        std::shared_ptr<ConfigOption> vipConfig);

    void Initialize() override;
    [[nodiscard]] bool IsFeatureEnabled() const override;
    [[nodiscard]] bool IsFeatureUnlocked() const override;
    [[nodiscard]] bool IsPurchaseAllowed() const override;
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<ConfigOption>& ActiveConfig()
        const override;
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& IsVIPPassActive() const override;
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<
        Tarnwick::Common::Option<Platform::DateTime>>&
    VIPPassExpiryTime() const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyVIPSave>> VIPSave() const override;
    [[nodiscard]] Platform::Async::Task<Shop::ShopPurchaseResult> PurchaseVIP(
        std::shared_ptr<Shop::ShopDataVariables> shopDataVariables,
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] PurchasedEvent& VIPPassPurchased() override;

    [[nodiscard]] VIP::ForcedVIPState ForcedVIPState() const override;
    void SetForcedVIPState(VIP::ForcedVIPState state) override;
    void ClearVIPSave() override;
    void EndInOneMinute() override;

private:
    // The wrapped controller's pass state anew from its save and the clock, every subscriber told.
    void UpdateVIPReactiveModel();

    std::shared_ptr<IVIPController> vipController;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<Time::ITimeController> timeController;
    ConfigOption vipConfig;
};

}  // namespace Tarnwick::Quillmoor::VIP
