#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"
#include "Quillmoor/DynamicBundles/DynamicBundleDataConfig.h"
#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"
#include "Quillmoor/DynamicBundles/IDynamicBundle.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::DynamicBundles {

class IDynamicBundleController;

// "Show Dynamic Bundle Example Popup": the bundles popup over three made-up bundles of tiers 1, 3 and 6,
// none of them in the save or the shop.
class ShowFakeDynamicBundlePopupCheat final : public DebugSystem::IButtonDebugControl {
public:
    // A made-up bundle: every read of its model or settings builds them anew (the model ending 20 s after
    // the device's clock), and what an earlier read returned stays valid while the bundle lives.
    class FakeBundle final : public IDynamicBundle {
    public:
        static constexpr const char* FakeIdentifier = "FakeBundle";
        static constexpr const char* RewardItem = "Tool1";
        static constexpr int32_t RewardAmount = 1234;

        // `resources`: how many copies of the one item reward the bundle holds.
        FakeBundle(int32_t tier, int32_t coins, int32_t gems, int32_t resources);

        [[nodiscard]] const IReadOnlyDynamicBundleSave& Model() const override;
        [[nodiscard]] const DynamicBundleDataConfig& Settings() const override;
        [[nodiscard]] std::string Identifier() const override { return FakeIdentifier; }

    private:
        int32_t tier_;
        int32_t coins_;
        int32_t gems_;
        int32_t resources_;
        // Readers hold references into these: a deque keeps earlier entries in place.
        mutable std::deque<DynamicBundleSave> models_;
        mutable std::deque<DynamicBundleDataConfig> settings_;
    };

    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IButtonDebugControl>;
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController, IDynamicBundleController,
                                        Time::ITimeController, Shop::ShopAggregate,
                                        Platform::Async::CancellationToken, UIBlock::IUIBlockController>;

    ShowFakeDynamicBundlePopupCheat(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                                    std::shared_ptr<IDynamicBundleController> dynamicBundleController,
                                    std::shared_ptr<Time::ITimeController> timeController,
                                    std::shared_ptr<Shop::ShopAggregate> shopAggregate,
                                    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
                                    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController);

    [[nodiscard]] std::string Name() const override { return "Show Dynamic Bundle Example Popup"; }
    // Shows the popup and returns; its closing is left to run on its own.
    void ExecuteAction() override;

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    std::shared_ptr<IDynamicBundleController> dynamicBundleController;
    std::shared_ptr<Time::ITimeController> timeController;
    std::shared_ptr<Shop::ShopAggregate> shopAggregate;
    Platform::Async::CancellationToken cancellationToken;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
