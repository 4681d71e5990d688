/*
 * Covers which debug controls a cheats installer leaves in a container, and which kind a control
 * reports. Two installers run on one container, one binding a control and the other nothing, and
 * the list is read back through the interfaces. The second check needs no container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Di/Container.h"
#include "Quillmoor/Cheats/CheatsInstaller.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/IRangeDebugControl.h"

namespace Tarnwick::Quillmoor::Cheats {
namespace {

class KnockControl final : public DebugSystem::IButtonDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IButtonDebugControl>;
    [[nodiscard]] std::string Name() const override { return "Knock"; }
    void ExecuteAction() override { ++knocks; }
    int knocks = 0;
};

class KnockCheatsInstaller final : public CheatsInstaller<KnockCheatsInstaller> {
protected:
    void InstallCheatBindings(Platform::Di::Container& container) override {
        container.BindInterfacesTo<KnockControl>().AsSingle();
    }
};

class QuietCheatsInstaller final : public CheatsInstaller<QuietCheatsInstaller> {
protected:
    void InstallCheatBindings(Platform::Di::Container& /*container*/) override {}
};

TEST(CheatsInstallerTest, WithTheCheatsBuiltAFeatureInstallerBindsItsControls) {
    const auto container = Platform::Di::Container::Create();
    container->Install<KnockCheatsInstaller>();
    container->Install<QuietCheatsInstaller>();

    const auto controls = container->ResolveAll<DebugSystem::IDebugControl>();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0]->Name(), "Knock");
    // The two lookups go through different interfaces, so equal pointers mean that AsSingle gave
    // one shared KnockControl and not one per interface.
    EXPECT_EQ(controls[0], container->Resolve<DebugSystem::IButtonDebugControl>());
}

TEST(CheatsInstallerTest, AControlReportsTheInterfaceItImplementsAsItsKind) {
    const KnockControl control;
    // Kind is asked through the base reference, as code that knows only IDebugControl would ask.
    // The answer is the interface type, not typeid(KnockControl).
    const DebugSystem::IDebugControl& asControl = control;
    EXPECT_EQ(asControl.Kind(), typeid(DebugSystem::IButtonDebugControl));
    EXPECT_NE(asControl.Kind(), typeid(DebugSystem::IRangeDebugControl));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Cheats
