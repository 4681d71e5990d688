#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/DynamicBundles/IDynamicBundlesDump.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::DynamicBundles {

class DynamicBundleBadgeController;
class DynamicBundleController;
class DynamicBundleFlowController;

// "dynamic-bundle-buy ID" buys the active bundle ID as its view will and returns at once; the log gets
// "dynamic-bundle-buy ID: Success" (or "Failure" when nothing was bought) when the purchase ends. Also the
// dynamic part of "dump-bundles": {"enabled", "available" (the ids read at start), "entries" (the saved
// entries as they stand, times as ISO text or null), "badge" (the badge's deadline or null),
// "blockedByRecentBundleUnlock", "lastPopupTime" (ISO or null)}.
class DynamicBundleAutomationCommands final : public Platform::Di::IInitializable,
                                              public Platform::IDisposable,
                                              public IDynamicBundlesDump {
public:
    using Inject = Platform::Di::Inject<DynamicBundleController, GameSave::IGameSaveController,
                                        Platform::Di::Optional<DynamicBundleFlowController>,
                                        Platform::Di::Optional<DynamicBundleBadgeController>>;
    using Interfaces = Platform::Di::Interfaces<IDynamicBundlesDump>;

    static constexpr const char* BuyCommandName = "dynamic-bundle-buy";

    // Without a flow or badge controller the dump shows no badge and no block.
    DynamicBundleAutomationCommands(std::shared_ptr<DynamicBundleController> controller,
                                    std::shared_ptr<GameSave::IGameSaveController> saves,
                                    std::shared_ptr<const DynamicBundleFlowController> flow = nullptr,
                                    std::shared_ptr<const DynamicBundleBadgeController> badge = nullptr);
    ~DynamicBundleAutomationCommands() override;
    DynamicBundleAutomationCommands(const DynamicBundleAutomationCommands&) = delete;
    DynamicBundleAutomationCommands& operator=(const DynamicBundleAutomationCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const override;

private:
    std::shared_ptr<DynamicBundleController> controller_;
    std::shared_ptr<GameSave::IGameSaveController> saves_;
    std::shared_ptr<const DynamicBundleFlowController> flow_;
    std::shared_ptr<const DynamicBundleBadgeController> badge_;
    Platform::Async::CancellationTokenSource lifetime_;
    bool buyRegistered_ = false;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
