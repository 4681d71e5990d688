/*
 * Checks the controller that shows, hides and remembers a performance overlay. Each test builds a
 * container, which starts the controller, then runs a frame so that pending work finishes. Results
 * are read in two places: the overlay objects in the scene and the stored preference, where 1
 * means shown and 0 hidden. The overlay object outlives the container, so a controller built later
 * must find it and not make a second one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/PerformanceOverlay.h"
#include "Quillmoor/Utilities/PerformanceOverlayController.h"
#include "Quillmoor/Utilities/PerformanceOverlayInstaller.h"
#include "Support/EngineFixture.h"

namespace {

using Platform::Engine::Object;
using Platform::Engine::PlayerPrefs;
using Platform::Ui::PerformanceOverlay;
using Tarnwick::Quillmoor::Utilities::PerformanceOverlayController;
using Tarnwick::Quillmoor::Utilities::PerformanceOverlayInstaller;

// Must be the same key the controller reads and writes, since the tests set and read the
// preference directly.
constexpr const char* kKey = "PerformanceOverlayEnabled";

class PerformanceOverlayControllerTests : public Platform::Testing::EngineFixture {
protected:
    // A game context holding only the overlay's bindings, built the way the start builds it.
    std::shared_ptr<Platform::Di::Container> BuildContext() {
        auto container = Platform::Di::Container::Create();
        container->Install<PerformanceOverlayInstaller>();
        // Resolving the roots creates the controller, which reads the preference at that point, so
        // a test has to store its value before calling BuildContext.
        container->ResolveRoots();
        return container;
    }

    static std::vector<PerformanceOverlay*> Overlays() {
        // The flag includes inactive objects, so a hidden overlay is still counted.
        return Object::FindObjectsOfType<PerformanceOverlay>(true);
    }

    static bool Shown() {
        const auto overlays = Overlays();
        // False for no overlay and also for two, so a duplicate fails the test even if both are
        // visible.
        return overlays.size() == 1 && overlays.front()->GetCanvas()->Enabled();
    }
};

TEST_F(PerformanceOverlayControllerTests, WithoutThePreferenceNoOverlayIsMade) {
    auto context = BuildContext();
    RunFrames(2);
    EXPECT_TRUE(Overlays().empty());
    // With no stored value the controller must not write a default either.
    EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
}

TEST_F(PerformanceOverlayControllerTests, AnyPositiveValueShowsTheOverlayAtTheEndOfTheFrameAndStoresOne) {
    PlayerPrefs::SetInt(kKey, 5);
    auto context = BuildContext();
    ASSERT_EQ(Overlays().size(), 1U);
    EXPECT_FALSE(Overlays().front()->GetCanvas()->Enabled()) << "not before the end of the frame";
    EXPECT_EQ(Overlays().front()->GetGameObject().Name(), "PerformanceOverlay");

    RunFrame();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Overlays().front()->Monitoring());
    // The stored 5 is replaced by 1: any positive value counts as on, but showing the overlay
    // writes the plain form.
    EXPECT_EQ(PlayerPrefs::GetInt(kKey), 1);
}

TEST_F(PerformanceOverlayControllerTests, ToggleTwiceFromOffShowsThenHidesAndKeepsTheObject) {
    auto context = BuildContext();
    auto controller = context->Resolve<PerformanceOverlayController>();

    controller->Toggle();
    RunFrame();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(PlayerPrefs::GetInt(kKey), 1);

    controller->Toggle();
    RunFrame();
    ASSERT_EQ(Overlays().size(), 1U);
    EXPECT_FALSE(Overlays().front()->GetCanvas()->Enabled());
    EXPECT_FALSE(Overlays().front()->Monitoring()) << "hidden, it stops measuring";
    // The default of -1 tells a stored 0 from a missing key, which a default of 0 would hide.
    EXPECT_EQ(PlayerPrefs::GetInt(kKey, -1), 0);
}

TEST_F(PerformanceOverlayControllerTests, DisableFromNothingMakesItHiddenAndStoresZero) {
    auto context = BuildContext();
    // Hiding goes through the overlay object, so Disable creates one even when none existed and
    // leaves it hidden.
    context->Resolve<PerformanceOverlayController>()->Disable();
    RunFrame();
    ASSERT_EQ(Overlays().size(), 1U);
    EXPECT_FALSE(Overlays().front()->GetCanvas()->Enabled());
    EXPECT_FALSE(Overlays().front()->Monitoring());
    EXPECT_EQ(PlayerPrefs::GetInt(kKey, -1), 0);
}

TEST_F(PerformanceOverlayControllerTests, CallersWaitingForTheFirstRequestShareOneOverlay) {
    auto context = BuildContext();
    auto controller = context->Resolve<PerformanceOverlayController>();
    // Both requests are made before any frame runs, so the second arrives while the first is
    // pending. They must end with the same overlay, not one each.
    auto first = controller->GetManager();
    auto second = controller->GetManager();
    EXPECT_FALSE(first.IsCompleted());
    RunFrame();
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(Overlays().size(), 1U);
}

TEST_F(PerformanceOverlayControllerTests, TheOverlaySurvivesSceneLoadsAndARestartedContextTakesItOver) {
    PlayerPrefs::SetInt(kKey, 1);
    auto context = BuildContext();
    RunFrame();
    EXPECT_EQ(Overlays().front()->GetGameObject().GetScene().Name(), "DontDestroyOnLoad");

    // Releasing the container first means the old controller is gone when the new one starts; the
    // overlay object remains and is reused, so the count stays at 1.
    context.reset();
    auto restarted = BuildContext();
    RunFrame();
    EXPECT_EQ(Overlays().size(), 1U);
    EXPECT_TRUE(Shown());
}

TEST_F(PerformanceOverlayControllerTests, AFailingFlowIsLoggedAndLeavesThePreference) {
    PlayerPrefs::SetInt(kKey, 5);
    auto container = Platform::Di::Container::Create();
    // Without the overlay's binding the flow fails after the controller is made. The error goes to
    // the log, not out of ResolveRoots, and the 5 stays because the write of 1 is not reached.
    container->Bind<PerformanceOverlayController>().AsSingle().NonLazy();  // no overlay binding
    container->ResolveRoots();
    RunFrame();
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(kKey), 5);
    EXPECT_TRUE(Overlays().empty());
}

}  // namespace
