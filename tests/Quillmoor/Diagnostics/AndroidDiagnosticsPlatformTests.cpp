/*
 * Simulates successive runs of the game to check how a stored state flag reveals that the previous
 * run died in the foreground. A pause or a quit sets the flag and a resume clears it, so a start
 * that finds it cleared reports a crash and stores that for good. Most tests drive the platform
 * through fake events and restart the application between runs, keeping only saved preferences.
 * The final fixture test repeats the sequence through the installed container and real frames.
 */
#include "Quillmoor/Diagnostics/AndroidDiagnosticsPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Quillmoor/Diagnostics/DiagnosticsController.h"
#include "Quillmoor/Diagnostics/DiagnosticsInstaller.h"
#include "Quillmoor/Diagnostics/IDiagnosticsController.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IApplicationQuitInvokedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/PlayerLoopInstaller.h"
#include "Support/EngineFixture.h"

namespace {

using Platform::Engine::PlayerPrefs;
using Tarnwick::Quillmoor::Diagnostics::AndroidDiagnosticsPlatform;
using Tarnwick::Quillmoor::Diagnostics::DiagnosticsController;
using Tarnwick::Quillmoor::Diagnostics::DiagnosticsInstaller;
using Tarnwick::Quillmoor::Diagnostics::IDiagnosticsController;
using Tarnwick::Quillmoor::Diagnostics::IDiagnosticsPlatform;
using Tarnwick::Quillmoor::PlayerLoop::IApplicationPauseChangedEngineEventMediator;
using Tarnwick::Quillmoor::PlayerLoop::IApplicationQuitInvokedEngineEventMediator;

// Must equal the keys the platform writes, since the tests read the preferences directly.
constexpr const char* kStateKey = "AndroidDiagnosticsPlatform.StateFlag";
constexpr const char* kCrashKey = "AndroidDiagnosticsPlatform.HasUserExperiencedCrashes";

// One object plays both event sources, so the same pointer is passed twice to the platform's
// constructor.
class FakeEngineEvents final : public IApplicationPauseChangedEngineEventMediator,
                               public IApplicationQuitInvokedEngineEventMediator {
public:
    // Returned by reference, so the platform subscribes to the very event the test invokes.
    Platform::Event<bool>& OnApplicationPauseChanged() override { return pause; }
    Platform::Event<>& OnApplicationQuitInvoked() override { return quit; }
    Platform::Event<bool> pause;
    Platform::Event<> quit;
};

enum class Step { Pause, Resume, Quit };

struct GameRun {
    // Empty stands for a run killed before any engine event.
    std::vector<Step> steps;
};

class AndroidDiagnosticsPlatformTest : public Platform::Testing::EngineFixture {
protected:
    // One run of the game: start, the engine events, then the process ends. A run without Quit is killed:
    // only what was already on disk survives it.
    void PlayRun(const GameRun& run) {
        const auto events = std::make_shared<FakeEngineEvents>();
        AndroidDiagnosticsPlatform platform(events, events);
        platform.Initialize();
        for (Step step : run.steps) {
            if (step == Step::Quit) {
                events->quit.Invoke();
            } else {
                // The event carries true for a pause and false for a resume.
                events->pause.Invoke(step == Step::Pause);
            }
            // Checked after every step, because a killed process gets no later chance to save.
            EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges()) << "the flag was not written at once";
        }
        // Runs for killed games too, so Dispose must leave the flag as it is. If it marked the run
        // as clean, "killed after a resume" would no longer report a crash.
        platform.Dispose();
        RestartApplication();
    }

    // Not a pure query: when it returns true, the crash has also been stored. It does not restart
    // the application itself and relies on the caller having done so.
    bool NextRunSeesACrash() {
        const auto events = std::make_shared<FakeEngineEvents>();
        AndroidDiagnosticsPlatform platform(events, events);
        platform.Initialize();
        const bool crashed = platform.HasUserExperiencedCrashes();
        platform.Dispose();
        return crashed;
    }
};

TEST_F(AndroidDiagnosticsPlatformTest, TheLastStateOfEarlierRunsDecidesWhetherACrashIsRecorded) {
    struct Case {
        const char* name;
        std::vector<GameRun> earlierRuns;
        bool crash;
    };
    // In "killed after a resume" the pause sets the flag, the resume clears it, and the next start
    // finds it cleared. The two rows ending in an empty run show that starting alone does not
    // alter the flag: after a pause it stays set, so no crash is seen. With no flag stored at all,
    // the answer is also no crash.
    const Case cases[] = {
        {"first run after installation", {}, false},
        {"killed after a resume", {{{Step::Pause, Step::Resume}}}, true},
        {"killed in the background", {{{Step::Pause}}}, false},
        {"clean quit after a resume (window closed after minimise and restore)",
         {{{Step::Pause, Step::Resume, Step::Quit}}},
         false},
        {"clean quit without any pause change", {{{Step::Quit}}}, false},
        {"killed before any change keeps the earlier run's flag", {{{Step::Pause}}, {{}}}, false},
        {"killed before any change after a foreground kill", {{{Step::Resume}}, {{}}}, true},
    };
    for (const Case& c : cases) {
        // A recorded crash is permanent, so the second row's would make the third fail. The
        // deletion is saved before the restart because only saved values survive one.
        PlayerPrefs::DeleteAll();
        ASSERT_TRUE(PlayerPrefs::Save());
        RestartApplication();
        for (const GameRun& run : c.earlierRuns) {
            PlayRun(run);
        }
        EXPECT_EQ(NextRunSeesACrash(), c.crash) << c.name;
    }
}

TEST_F(AndroidDiagnosticsPlatformTest, ACrashIsStoredAtOnceAndStaysForever) {
    ASSERT_FALSE(PlayerPrefs::HasKey(kStateKey));
    ASSERT_FALSE(PlayerPrefs::HasKey(kCrashKey));
    PlayRun({{Step::Pause, Step::Resume}});
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt(kStateKey, -1), 0);

    EXPECT_TRUE(NextRunSeesACrash());
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
    // A second store opened on the same file shows what is really on disk, not what the live store
    // holds in memory.
    EXPECT_EQ(Platform::Engine::PlayerPrefsStore(PlayerPrefs::Store().File()).GetInt(kCrashKey, -1), 1);

    // Clean runs afterwards do not take it back.
    PlayRun({{Step::Pause, Step::Resume, Step::Quit}});
    PlayRun({{Step::Pause}});
    // The last run ended in the background with the flag set, so this answer can only come from
    // the stored crash.
    EXPECT_TRUE(NextRunSeesACrash());
    EXPECT_EQ(PlayerPrefs::GetInt(kCrashKey, -1), 1);
}

TEST_F(AndroidDiagnosticsPlatformTest, AfterDisposeEngineEventsNoLongerMoveTheFlag) {
    const auto events = std::make_shared<FakeEngineEvents>();
    AndroidDiagnosticsPlatform platform(events, events);
    platform.Initialize();
    events->pause.Invoke(true);
    platform.Dispose();

    // If the platform were still subscribed, this resume would clear the flag that the pause set.
    events->pause.Invoke(false);

    EXPECT_TRUE(AndroidDiagnosticsPlatform::StateFlag());
}

// Used with both answers, so a controller returning a constant would fail one of the checks.
class FixedPlatform final : public IDiagnosticsPlatform {
public:
    explicit FixedPlatform(bool crashed) : crashed_(crashed) {}
    bool HasUserExperiencedCrashes() const override { return crashed_; }

private:
    bool crashed_;
};

TEST(DiagnosticsControllerTest, AnswersFromThePlatformAndWithoutOneSeesNoCrash) {
    EXPECT_FALSE(DiagnosticsController(nullptr).HasUserExperiencedCrashes());
    EXPECT_TRUE(DiagnosticsController(std::make_shared<FixedPlatform>(true)).HasUserExperiencedCrashes());
    EXPECT_FALSE(DiagnosticsController(std::make_shared<FixedPlatform>(false)).HasUserExperiencedCrashes());
}

// The real engine-event bridge: closing the window after a minimise and restore is a clean quit.
TEST_F(AndroidDiagnosticsPlatformTest, TheInstalledPlatformCountsAWindowCloseAfterARestoreAsClean) {
    {
        // The inner scope destroys the kernel and container before the restart below, as the end
        // of a process would.
        auto container = Platform::Di::Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        container->Install<Tarnwick::Quillmoor::PlayerLoop::PlayerLoopInstaller>();
        container->Install<DiagnosticsInstaller>();
        container->ResolveRoots();
        Platform::Di::Kernel kernel(*container);
        kernel.Initialize();
        const auto controller = container->Resolve<IDiagnosticsController>();
        ASSERT_NE(dynamic_cast<DiagnosticsController*>(controller.get()), nullptr);
        // A controller without a platform would give the same answer; the flag checks that follow
        // are what show a platform is really attached.
        EXPECT_FALSE(controller->HasUserExperiencedCrashes());

        Platform::Engine::ApplicationEvents::InjectPause(true);
        // Injected events wait for a frame, so each change gets its own before the flag is read.
        RunFrame();
        Platform::Engine::ApplicationEvents::InjectPause(false);
        RunFrame();
        // Killed at this point, the game would count as crashed on its next start.
        EXPECT_FALSE(AndroidDiagnosticsPlatform::StateFlag());

        App().Quit();
        RunFrame();
        // Read before the kernel is disposed, so it is the quit event that set the flag again.
        EXPECT_TRUE(AndroidDiagnosticsPlatform::StateFlag());
        kernel.Dispose();
    }
    RestartApplication();
    EXPECT_FALSE(NextRunSeesACrash());
}

}  // namespace
