#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerResources/ICoinsToGemsConverter.h"
#include "Quillmoor/PlayerResources/INotEnoughCoinsController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsController.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsEventFactory.h"

namespace Tarnwick::Quillmoor::Shop {
class NotEnoughCoinsUIResult;
}

namespace Tarnwick::Quillmoor::PlayerResources {

// The offer to make up missing coins with gems: prices them, shows the offer screen, and on confirmation
// either exchanges at once or tells the caller what a later exchange takes. Gems are paid through the
// scene's resource manager, which starts the gem shortfall flow when they are too few.
class NotEnoughCoinsController final : public INotEnoughCoinsController {
public:
    using Interfaces = Platform::Di::Interfaces<INotEnoughCoinsController>;
    using Inject = Platform::Di::Inject<
        Tarnwick::UI::IUIRootController, ICoinsToGemsConverter, IPlayerResourceProvider, IResourceController,
        Transaction::ITransactionEventFactory, Transaction::ITransactionController,
        UI::IOutOfResourcesPopupAnalyticsEventFactory, UI::IOutOfResourcesPopupAnalyticsController>;

    NotEnoughCoinsController(
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
        std::shared_ptr<ICoinsToGemsConverter> converter,
        std::shared_ptr<IPlayerResourceProvider> playerResources,
        std::shared_ptr<IResourceController> resourceController,
        std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
        std::shared_ptr<Transaction::ITransactionController> transactionController,
        std::shared_ptr<UI::IOutOfResourcesPopupAnalyticsEventFactory> analyticsEventFactory,
        std::shared_ptr<UI::IOutOfResourcesPopupAnalyticsController> analyticsController);

    Platform::Async::Task<OutOfResourcesResult> ShowNotEnoughCoins(Platform::Async::CancellationToken ct,
                                                                   int32_t coinsMissingAmount) override;
    Platform::Async::Task<CoinsConversionResult> ShowNotEnoughCoinsWithDeferredConversion(
        Platform::Async::CancellationToken ct, int32_t coinsMissingAmount) override;
    // Spends the gems, and only when that succeeds gains the coins.
    void HandleConversion(const CoinsConversionResult& result) override;

private:
    // Sends the open event and shows the offer; ends with the player's answer.
    Platform::Async::Task<const Shop::NotEnoughCoinsUIResult*> ShowOffer(
        Platform::Async::CancellationToken ct, int32_t missing, int32_t price);
    void SendEvent(UI::OutOfResourcesAnalyticsEventType type, int32_t price, int32_t missing) const;
    // The older resource manager's spend: false when refused (the gem shortfall flow then starts).
    [[nodiscard]] static bool PayWithLegacySpend(int32_t price);

    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<ICoinsToGemsConverter> converter_;
    std::shared_ptr<IPlayerResourceProvider> playerResources_;
    std::shared_ptr<IResourceController> resourceController_;
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory_;
    std::shared_ptr<Transaction::ITransactionController> transactionController_;
    std::shared_ptr<UI::IOutOfResourcesPopupAnalyticsEventFactory> analyticsEventFactory_;
    std::shared_ptr<UI::IOutOfResourcesPopupAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
