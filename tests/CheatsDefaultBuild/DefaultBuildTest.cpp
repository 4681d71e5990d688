#include <gtest/gtest.h>

#include <string>

#include "Platform/Di/Container.h"
#include "QuillCheatsBuild.h"
#include "Quillmoor/Cheats/ApplicationCheatsInstaller.h"
#include "Quillmoor/Cheats/CheatInstaller.h"
#include "Quillmoor/Cheats/CheatsInstaller.h"
#include "Quillmoor/Cheats/DebugMenuInstaller.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"

// This target stands for the build every player gets: compiled without the cheats option.
static_assert(!QUILL_CHEATS_ENABLED(), "the default-build checks are compiled without the cheats option");

namespace Tarnwick::Quillmoor::Cheats {
namespace {

class KnockControl final : public DebugSystem::IButtonDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IButtonDebugControl>;
    [[nodiscard]] std::string Name() const override { return "Knock"; }
    void ExecuteAction() override {}
};

class KnockCheatsInstaller final : public CheatsInstaller<KnockCheatsInstaller> {
protected:
    void InstallCheatBindings(Platform::Di::Container& container) override {
        container.BindInterfacesTo<KnockControl>().AsSingle();
    }
};

TEST(DefaultBuildTest, ACheatsInstallerBindsNothing) {
    const auto container = Platform::Di::Container::Create();
    container->Install<KnockCheatsInstaller>();
    EXPECT_FALSE(container->HasBinding<DebugSystem::IDebugControl>());
    EXPECT_FALSE(container->HasBinding<DebugSystem::IButtonDebugControl>());
    EXPECT_TRUE(container->ResolveAll<DebugSystem::IDebugControl>().empty());
}

// The contexts reach the cheats only through these installers (the application context's registry, the
// game context's debug menu, the gameplay cheats). Their bindings live in files this build leaves out,
// so this target links only because none of them is reached: no registry, no canvas, no control.
TEST(DefaultBuildTest, TheContextsCheatInstallersBindNothing) {
    const auto container = Platform::Di::Container::Create();
    container->Install<ApplicationCheatsInstaller>();
    container->Install<DebugMenuInstaller>();
    container->Install<CheatInstaller>();
    container->ResolveRoots();
    EXPECT_FALSE(container->HasBinding<DebugSystem::IDebugControl>());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Cheats
