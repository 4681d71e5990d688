/*
 * Checks the cheat toggle for the "has experienced crashes" flag over three platforms: none at
 * all, one that can only report, and the Android one that keeps the flag in PlayerPrefs. Each test
 * reads State, calls SetState and reads State again. The last test also looks at the same platform
 * through a DiagnosticsController and at the stored pref, so one switch has to show up in every
 * place at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Core/Event.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Quillmoor/Diagnostics/AndroidDiagnosticsPlatform.h"
#include "Quillmoor/Diagnostics/Cheats/AndroidHasExperiencedCrashesToggle.h"
#include "Quillmoor/Diagnostics/DiagnosticsController.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IApplicationQuitInvokedEngineEventMediator.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Diagnostics {
namespace {

using Platform::Engine::PlayerPrefs;

// One object implements both mediators, so a test can pass the same pointer for both constructor
// arguments of the platform.
class EngineEvents final : public PlayerLoop::IApplicationPauseChangedEngineEventMediator,
                           public PlayerLoop::IApplicationQuitInvokedEngineEventMediator {
public:
    Platform::Event<bool>& OnApplicationPauseChanged() override { return pause; }
    Platform::Event<>& OnApplicationQuitInvoked() override { return quit; }
    Platform::Event<bool> pause;
    Platform::Event<> quit;
};

// A platform that reports crashes but has no way to change what it reports.
class FixedPlatform final : public IDiagnosticsPlatform {
public:
    [[nodiscard]] bool HasUserExperiencedCrashes() const override { return true; }
};

using AndroidHasExperiencedCrashesToggleTest = Platform::Testing::EngineFixture;

TEST_F(AndroidHasExperiencedCrashesToggleTest, WithoutAPlatformTheToggleIsOffAndStaysOff) {
    AndroidHasExperiencedCrashesToggle toggle(nullptr);
    EXPECT_EQ(toggle.Name(), "Has Experienced Crashes");
    EXPECT_FALSE(toggle.State());
    toggle.SetState(true);
    EXPECT_FALSE(toggle.State());
    // State alone would not reveal a stray write, so the pref key itself has to be absent after
    // the ignored switch.
    EXPECT_FALSE(PlayerPrefs::HasKey(AndroidDiagnosticsPlatform::HAS_USER_EXPERIENCED_CRASHES_PREF_KEY));
}

TEST_F(AndroidHasExperiencedCrashesToggleTest, APlatformWithoutASetterKeepsWhatItReports) {
    AndroidHasExperiencedCrashesToggle toggle(std::make_shared<FixedPlatform>());
    EXPECT_TRUE(toggle.State());
    toggle.SetState(false);
    EXPECT_TRUE(toggle.State());
}

TEST_F(AndroidHasExperiencedCrashesToggleTest, SwitchingItOnIsWrittenAtOnceAndSeenByTheDiagnostics) {
    const auto events = std::make_shared<EngineEvents>();
    const auto platform = std::make_shared<AndroidDiagnosticsPlatform>(events, events);
    const DiagnosticsController diagnostics(platform);
    AndroidHasExperiencedCrashesToggle toggle(platform);
    ASSERT_FALSE(toggle.State());

    toggle.SetState(true);
    EXPECT_TRUE(toggle.State());
    EXPECT_TRUE(diagnostics.HasUserExperiencedCrashes());
    EXPECT_EQ(PlayerPrefs::GetInt(AndroidDiagnosticsPlatform::HAS_USER_EXPERIENCED_CRASHES_PREF_KEY), 1);
    // No pause or quit event was fired before this point, so the saving has to come from SetState
    // itself.
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
    RestartApplication();
    // A second toggle reads the flag after the restart, which shows that the first toggle is not
    // what holds it.
    EXPECT_TRUE(AndroidHasExperiencedCrashesToggle(platform).State());

    toggle.SetState(false);
    EXPECT_EQ(PlayerPrefs::GetInt(AndroidDiagnosticsPlatform::HAS_USER_EXPERIENCED_CRASHES_PREF_KEY), 0);
    EXPECT_FALSE(diagnostics.HasUserExperiencedCrashes());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Diagnostics
