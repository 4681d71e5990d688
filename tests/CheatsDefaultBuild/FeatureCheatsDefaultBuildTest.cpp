/*
 * Checks that the feature cheat installers add no debug control when the cheats option is off, and
 * that the VIP one leaves the bound controller in place. Each test creates its own container, runs
 * the installers on it and then queries its bindings, so nothing carries over between tests.
 * RealVIP supplies a complete controller with fixed answers for the one test that needs an object
 * to resolve.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Di/Container.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "QuillCheatsBuild.h"
#include "Quillmoor/Bundle/Cheats/BundleCheatsInstaller.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"
#include "Quillmoor/DynamicBundles/Cheats/DynamicBundlesCheatsInstaller.h"
#include "Quillmoor/Events/Cheats/EventsCheatsInstaller.h"
#include "Quillmoor/Teams/Cheats/TeamsCheatsInstaller.h"
#include "Quillmoor/VIP/Cheats/VIPCheatsInstaller.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/Vault/Cheats/VaultCheatsInstaller.h"

// Stops the compile if the option is switched on for this target, so a wrong build setting shows
// up here and not as puzzling binding failures at run time.
static_assert(!QUILL_CHEATS_ENABLED(), "the default-build checks are compiled without the cheats option");

namespace Tarnwick::Quillmoor::VIP {
namespace {

// Has to override the whole interface to be instantiable, but the test compares only its address.
// The returned values therefore just need to be well formed.
class RealVIP final : public IVIPController {
public:
    void Initialize() override {}
    [[nodiscard]] bool IsFeatureEnabled() const override { return true; }
    [[nodiscard]] bool IsFeatureUnlocked() const override { return true; }
    [[nodiscard]] bool IsPurchaseAllowed() const override { return true; }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<ConfigOption>& ActiveConfig()
        const override {
        // Handed out by reference, as are the other properties and the event, so they are members
        // that live as long as the controller and not locals.
        return config;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& IsVIPPassActive()
        const override {
        return active;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<
        Tarnwick::Common::Option<Platform::DateTime>>&
    VIPPassExpiryTime() const override {
        return expiry;
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyVIPSave>> VIPSave() const override {
        // An empty option: this controller has no save to show.
        return {};
    }
    [[nodiscard]] Platform::Async::Task<Shop::ShopPurchaseResult> PurchaseVIP(
        std::shared_ptr<Shop::ShopDataVariables>, Platform::Async::CancellationToken) override {
        // The task is already complete when returned, so a caller never waits. Both arguments are
        // ignored and the purchased event is not raised.
        return Platform::Async::Task<Shop::ShopPurchaseResult>::FromResult(Shop::ShopPurchaseResult::Failure);
    }
    [[nodiscard]] PurchasedEvent& VIPPassPurchased() override { return purchased; }

    Platform::Reactive::ReactiveProperty<ConfigOption> config;
    Platform::Reactive::ReactiveProperty<bool> active{false};
    Platform::Reactive::ReactiveProperty<Tarnwick::Common::Option<Platform::DateTime>> expiry;
    PurchasedEvent purchased;
};

TEST(FeatureCheatsDefaultBuildTest, TheRealVIPControllerServesAloneAndNoControlIsBound) {
    const auto container = Platform::Di::Container::Create();
    const auto real = std::make_shared<RealVIP>();
    // Bound before the installer runs, so that the installer meets an existing binding. The cast
    // makes the instance's static type the interface it is bound under.
    container->Bind<IVIPController>().FromInstance(std::shared_ptr<IVIPController>(real));
    container->Install<VIPCheatsInstaller>();
    // Compares pointers, not behaviour: a wrapper that forwarded each call to this object would
    // still fail here.
    EXPECT_EQ(container->Resolve<IVIPController>(), real);
    EXPECT_FALSE(container->HasBinding<DebugSystem::IDebugControl>());
}

TEST(FeatureCheatsDefaultBuildTest, TheTeamsAndEventsCheatsBindNothing) {
    const auto container = Platform::Di::Container::Create();
    container->Install<Teams::TeamsCheatsInstaller>();
    container->Install<Events::EventsCheatsInstaller>();
    // One check after both installers: a failure says that one of them bound a control, not which.
    EXPECT_FALSE(container->HasBinding<DebugSystem::IDebugControl>());
}

TEST(FeatureCheatsDefaultBuildTest, TheVaultAndBundleCheatsInstallersBindNoControl) {
    const auto container = Platform::Di::Container::Create();
    container->Install<Vault::VaultCheatsInstaller>();
    // Not even the example popup's button, which a player's build once carried unused.
    container->Install<DynamicBundles::DynamicBundlesCheatsInstaller>();
    container->Install<Bundle::BundleCheatsInstaller>();
    // The three installers share the container, so this also covers a control that would appear
    // only when they are combined.
    EXPECT_FALSE(container->HasBinding<DebugSystem::IDebugControl>());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VIP
