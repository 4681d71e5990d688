#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingConfig.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingTimeSkipController.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Advertisement {
class IAdvertisementController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IPlayerResourceProvider;
class IResourceController;
}  // namespace Tarnwick::Quillmoor::PlayerResources
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionEventFactory;
}
namespace Tarnwick::Quillmoor::Shop {
class IShopFlowController;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Keeps nothing itself: the cooldown starts at the saved time of the last request and a skip forgets
// that time. The clock only tells whether a cooldown still runs when gems are asked for.
class TeamsGiftingTimeSkipController final
    : public ITeamsGiftingTimeSkipController,
      public std::enable_shared_from_this<TeamsGiftingTimeSkipController> {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const ITeamsGiftingConfig>>;
    using Interfaces = Platform::Di::Interfaces<ITeamsGiftingTimeSkipController>;
    using Inject = Platform::Di::Inject<
        ConfigOption, GameSave::IGameSaveController, Advertisement::IAdvertisementController,
        PlayerResources::IPlayerResourceProvider, PlayerResources::IResourceController,
        Transaction::ITransactionEventFactory, Shop::IShopFlowController, Tarnwick::Time::ITimeController>;

    // The missing-resource code of gems.
    static constexpr const char* GemsCode = "HC";

    TeamsGiftingTimeSkipController(
        std::shared_ptr<const ConfigOption> teamsGiftingConfig,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<Advertisement::IAdvertisementController> advertisementController,
        std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
        std::shared_ptr<PlayerResources::IResourceController> resourceController,
        std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
        std::shared_ptr<Shop::IShopFlowController> shopFlowController,
        std::shared_ptr<Tarnwick::Time::ITimeController> timeController);

    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetCooldownEndTime() const override;
    [[nodiscard]] int32_t GetTimeSkipCostInGems() const override;
    [[nodiscard]] bool CanTimeBeSkippedWithAd() const override;
    Platform::Async::Task<bool> SkipCooldownWithAd(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<bool> TrySkipCooldownWithGems(Platform::Async::CancellationToken ct) override;

private:
    void SkipCooldown();
    [[nodiscard]] bool IsCooldownRunning() const;

    ConfigOption teamsGiftingConfig_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Advertisement::IAdvertisementController> advertisementController_;
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider_;
    std::shared_ptr<PlayerResources::IResourceController> resourceController_;
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory_;
    std::shared_ptr<Shop::IShopFlowController> shopFlowController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
