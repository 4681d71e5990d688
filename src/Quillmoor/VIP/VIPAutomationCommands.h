#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Backpack {
class IBackpackController;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
}

namespace Tarnwick::Quillmoor::VIP {

class IVIPController;
class VIPAnalyticsController;
class VIPDailyGemsController;
class VIPFlowController;
class VIPMaxEnergyIncreaseController;

// The automation commands of the pass. "vip-buy" buys the live unit "vip_pass" as its tile will and
// returns at once; the log gets "vip-buy: <Result>" when the purchase ends. "dump-vip [FILE]" writes the
// flags, the saved run, the settings in force, the gem total, what the perks hold now, the popups' flags and
// the "vip_status" sent.
class VIPAutomationCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<
        IVIPController, Shop::ShopAggregate, Platform::Di::Optional<VIPDailyGemsController>,
        Platform::Di::Optional<VIPMaxEnergyIncreaseController>,
        Platform::Di::Optional<Backpack::IBackpackController>, Platform::Di::Optional<VIPFlowController>,
        Platform::Di::Optional<VIPAnalyticsController>>;

    static constexpr const char* BuyCommandName = "vip-buy";
    static constexpr const char* DumpCommandName = "dump-vip";

    VIPAutomationCommands(std::shared_ptr<IVIPController> vipController,
                          std::shared_ptr<Shop::ShopAggregate> shop,
                          std::shared_ptr<VIPDailyGemsController> dailyGems = nullptr,
                          std::shared_ptr<VIPMaxEnergyIncreaseController> maxEnergy = nullptr,
                          std::shared_ptr<Backpack::IBackpackController> backpack = nullptr,
                          std::shared_ptr<VIPFlowController> flow = nullptr,
                          std::shared_ptr<VIPAnalyticsController> analytics = nullptr);
    ~VIPAutomationCommands() override;
    VIPAutomationCommands(const VIPAutomationCommands&) = delete;
    VIPAutomationCommands& operator=(const VIPAutomationCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    std::shared_ptr<IVIPController> vipController_;
    std::shared_ptr<Shop::ShopAggregate> shop_;
    std::shared_ptr<VIPDailyGemsController> dailyGems_;
    std::shared_ptr<VIPMaxEnergyIncreaseController> maxEnergy_;
    std::shared_ptr<Backpack::IBackpackController> backpack_;
    std::shared_ptr<VIPFlowController> flow_;
    std::shared_ptr<VIPAnalyticsController> analytics_;
    Platform::Async::CancellationTokenSource lifetime_;
    Platform::Subscription dumpRegistration_;
    bool buyRegistered_ = false;
};

}  // namespace Tarnwick::Quillmoor::VIP
