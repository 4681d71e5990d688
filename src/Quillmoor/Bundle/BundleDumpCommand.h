#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::DynamicBundles {
class IDynamicBundlesDump;
}

namespace Tarnwick::Quillmoor::Bundle {

class BundleController;

// The automation command "dump-bundles [FILE]": {"unlocked", "currentTier", "active" (the running offer's
// id or null), "onCooldown", "nextAppearance" (ISO or null), "badge" (the registered badge's expiration,
// ISO, or null), "entries" (the saved offers in save order, times as ISO text or null), "dynamic" (the
// dynamic bundles' part, null without them)}.
class BundleDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Lazy<BundleController>,
                                        Platform::Di::Optional<DynamicBundles::IDynamicBundlesDump>>;

    static constexpr const char* CommandName = "dump-bundles";

    BundleDumpCommand(Platform::Di::Lazy<BundleController> bundleController,
                      std::shared_ptr<const DynamicBundles::IDynamicBundlesDump> dynamicBundles);
    ~BundleDumpCommand() override;
    BundleDumpCommand(const BundleDumpCommand&) = delete;
    BundleDumpCommand& operator=(const BundleDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    Platform::Di::Lazy<BundleController> bundleController_;
    std::shared_ptr<const DynamicBundles::IDynamicBundlesDump> dynamicBundles_;
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::Bundle
