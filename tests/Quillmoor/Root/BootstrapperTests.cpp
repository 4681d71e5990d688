/*
 * Drives the bootstrap from its first frame, through both failing and complete starts, and judges
 * it by the log, the scene, the splash and the contexts left behind. Bootstrap returns before the
 * start is done, so a test runs frames for a fixed count or until a condition holds. The
 * application context, the root locator, the embedded server and the scene registrations are
 * process-wide, so the fixture resets them around each test. Tests of a whole start ship the
 * content first, since the start reads it from the content folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Platform/Async/Scheduler.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/Worker.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Platform/Services/GameServer/ConfigDocumentHash.h"
#include "Platform/Services/GameServer/EmbeddedGameServer.h"
#include "Quillmoor/PlayerLoop/EngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IUpdateEngineEventMediator.h"
#include "Quillmoor/Root/Bootstrapper.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Quillmoor/Root/GameEntry.h"
#include "Quillmoor/Root/IApplicationContextController.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/SplashScreen/SplashScreen.h"
#include "Support/EngineFixture.h"

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::IProgress;
using Platform::Async::Task;
using Platform::Engine::LogType;
using Tarnwick::Common::Option;
using Tarnwick::Quillmoor::PlayerLoop::EngineEventMediator;
using Tarnwick::Quillmoor::Root::Bootstrapper;
using Tarnwick::Quillmoor::Root::IApplicationContextController;
using Tarnwick::Quillmoor::Root::IContextStartupRunner;
using Tarnwick::Quillmoor::Root::RootContext;

// An application controller whose start fails at once; counts how often it is started.
class FailingApplicationController final : public IApplicationContextController {
public:
    // Static because the container creates the instance and the test has no handle on it. The
    // count outlives a test, so it must be set to zero before use.
    static inline int starts = 0;

    // Fails through the returned task and does not throw, which covers the path where the context
    // is built but its start goes wrong.
    Task<> Start(Option<std::shared_ptr<IProgress<float>>>, CancellationToken) override {
        ++starts;
        return Task<>::FromException(std::make_exception_ptr(std::runtime_error("no network at all")));
    }
    void RegisterStartupRunner(std::shared_ptr<IContextStartupRunner>) override {}
    Task<> Restart() override { return Task<>::CompletedTask(); }
    Platform::Event<>& OnGameContextDisposed() override { return disposed_; }

private:
    Platform::Event<> disposed_;
};

class BootstrapperTest : public Platform::Testing::EngineFixture {
protected:
    // The splash comes first: its scene loads over two frames, then it plays its 0.7 s entrance.
    static constexpr int kSplashShownFrames = 60;

    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Services::Firebase::FirebaseStandIn::Reset();
        // The embedded server opens with the content of the test that first asks it; each test ships its own.
        Platform::Services::GameServer::EmbeddedGameServer::Reset();
    }
    void TearDown() override {
        // The context goes first, while the engine and the services it uses are still up.
        Bootstrapper::ReleaseApplicationContext();
        Platform::Services::GameServer::EmbeddedGameServer::Reset();
        // Later tests expect the locator as a process without a game context has it.
        RootContext::SetContainer(Platform::Di::Container::Create());
        Platform::Engine::SceneManager::ClearRegistrations();
        EngineFixture::TearDown();
        Platform::Services::Firebase::FirebaseStandIn::Reset();
        Platform::Localization::LocalizationManager::Reset();
    }

    // What the build ships, so that the whole start can run.
    void ShipContent() {
        const char* source = std::getenv("QUILL_SOURCE_DIR");
        const std::filesystem::path content =
            std::filesystem::path(source != nullptr ? source : ".") / "content";
        // The copy takes the whole tree. Overwriting lets it replace files already in the content
        // folder, which would otherwise be an error.
        std::filesystem::copy(
            content, ContentDir(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // Written after the copy, so this build info wins over one that came with the content.
        std::ofstream(ContentDir() / "build-info.json")
            << R"({"Version": "0.1.0", "BuildNumber": "7", "BuildType": "Development", "Revision": "abc"})";
        // A device whose player accepted the privacy notice: the start does not wait on it.
        Platform::Engine::PlayerPrefs::SetInt("gdprcompliance", 2);
    }

    // Frames until `done`, waiting for worker results instead of burning frames.
    template <class Predicate>
    bool RunUntil(Predicate done, int maxFrames = 3000) {
        // The condition is tried before each frame and once more at the end, so a condition met by
        // the last frame still counts. The result is returned, which lets the test assert on it
        // and stop.
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            if (Platform::Async::PendingWorkerJobs() > 0) {
                Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            }
            RunFrame();
        }
        return done();
    }

    // Adds up the three severities that mean a fault. Warnings and plain messages are left out.
    [[nodiscard]] int ErrorCount() {
        return Logs().Count(LogType::Error) + Logs().Count(LogType::Exception) +
               Logs().Count(LogType::Assert);
    }
};

TEST_F(BootstrapperTest, AFailedStartIsLoggedOnceAndNeverRetried) {
    FailingApplicationController::starts = 0;

    // The delegate passed here takes the place of the game's own bindings, so the context holds
    // just the failing controller.
    Bootstrapper::Bootstrap([](Platform::Di::Container& container) {
        container.Bind<IApplicationContextController>().To<FailingApplicationController>().AsSingle();
    });
    // The start comes after the splash, which takes up to 60 frames. The other 30 give a second
    // attempt time to show up in the counts.
    RunFrames(kSplashShownFrames + 30);

    ASSERT_EQ(ErrorCount(), 1);
    const auto entries = Logs().Entries();
    // The single fault must be an exception entry, not an error or an assertion.
    const auto failure = std::find_if(entries.begin(), entries.end(),
                                      [](const auto& entry) { return entry.type == LogType::Exception; });
    ASSERT_NE(failure, entries.end());
    // A result of 0 from rfind with position 0 means that the message begins with this prefix.
    EXPECT_EQ(failure->message.rfind("Application start failed:\n", 0), 0u) << failure->message;
    EXPECT_NE(failure->message.find("no network at all"), std::string::npos) << failure->message;
    EXPECT_EQ(FailingApplicationController::starts, 1);
}

// Here the installer throws, so no controller exists to return a failed task. The log must have
// the same prefix, and no half-built context may be left to find.
TEST_F(BootstrapperTest, AStartThatFailsWhileBuildingTheContextIsReportedTheSameWay) {
    Bootstrapper::Bootstrap([](Platform::Di::Container&) { throw std::logic_error("installer broke"); });
    RunFrames(kSplashShownFrames);

    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_EQ(Logs().Count(LogType::Exception, "Application start failed:\ninstaller broke"), 1);
    EXPECT_EQ(Bootstrapper::ApplicationContext(), nullptr);
}

TEST_F(BootstrapperTest, TheApplicationContextComesUpWithTheEngineBridgeAndNoGameContainer) {
    ShipContent();
    Bootstrapper::Bootstrap();
    // Stops at the first frame with a context, which is before the game context is expected. The
    // checks on the empty root locator below depend on that.
    ASSERT_TRUE(RunUntil([] { return Bootstrapper::ApplicationContext() != nullptr; }));

    const auto context = Bootstrapper::ApplicationContext();
    ASSERT_NE(context, nullptr);
    EXPECT_NE(context->Container()->TryResolve<IApplicationContextController>(), nullptr);
    // One bridge object passes engine events on, and a second would deliver them twice.
    EXPECT_EQ(Platform::Engine::Object::FindObjectsOfType<EngineEventMediator>().size(), 1u);
    EXPECT_EQ(ErrorCount(), 0);

    EXPECT_EQ(RootContext::Container()->TryResolve<IApplicationContextController>(), nullptr)
        << "the root locator serves the game context only";
    EXPECT_EQ(
        RootContext::Container()->TryResolve<Tarnwick::Quillmoor::PlayerLoop::IUpdateEngineEventMediator>(),
        nullptr);
}

TEST_F(BootstrapperTest, TheGameStartsFromTheEmptyStartSceneAndBringsUpTheBridgeOnce) {
    ShipContent();
    const auto game = Tarnwick::Quillmoor::Root::InstallGame(App());

    // The first wait catches the start halfway: the context exists while the start scene is still
    // active and the splash still covers it.
    ASSERT_TRUE(RunUntil([] { return Bootstrapper::ApplicationContext() != nullptr; }));
    EXPECT_EQ(Platform::Engine::SceneManager::GetActiveScene().BuildIndex(), 0);
    EXPECT_NE(Tarnwick::Quillmoor::SplashScreen::CurrentSplashScreen(), nullptr);

    // Both conditions are needed, because the main scene can exist while the splash is still
    // fading out.
    ASSERT_TRUE(RunUntil([] {
        return Platform::Engine::GameObject::Find("MainScene") != nullptr &&
               Tarnwick::Quillmoor::SplashScreen::CurrentSplashScreen() == nullptr;
    })) << "the whole start reaches the main scene and hides the splash";
    // The one child is the game context. A second would mean that the game was set up twice.
    EXPECT_EQ(Bootstrapper::ApplicationContext()->ChildContexts().size(), 1u);
    EXPECT_EQ(Logs().Count(LogType::Log, "Created new EngineEventMediator"), 1);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(BootstrapperTest, AFirstRunWithoutTheInitialBoardFailsTheStartAndKeepsTheSplash) {
    ShipContent();
    const auto configPath = ContentDir() / "game-config.json";
    // The ordered type keeps the keys in file order. The input stream is a temporary and is closed
    // before the same path is opened for writing below.
    auto config = nlohmann::ordered_json::parse(std::ifstream(configPath));
    config.erase("BoardItemsSetupConfig");
    const std::string text = config.dump();
    // The same text goes to the shipped file, the hash and the device copy. A difference between
    // them would give a hash that does not belong to the stored file.
    std::ofstream(configPath) << text;
    // The device holds this configuration already, so the start needs no server that knows it.
    const std::string hash = Platform::Services::GameServer::ConfigDocumentHash(text);
    std::filesystem::create_directories(DataDir() / "Configs");
    std::ofstream(DataDir() / "Configs" / ("Config-" + hash + ".json")) << text;
    Platform::Engine::PlayerPrefs::SetString("gameConfig.hash", hash);
    const auto game = Tarnwick::Quillmoor::Root::InstallGame(App());

    // Waits for the failure itself and not for a frame count, since the start has to pass through
    // many steps to reach the board.
    ASSERT_TRUE(RunUntil([this] { return Logs().Count(LogType::Exception) > 0; }));
    EXPECT_EQ(
        Logs().Count(LogType::Exception,
                     "Application start failed:\nUnable to setup the initial board: No config available."),
        1);
    // More frames let a follow-up error surface before the count is checked.
    RunFrames(30);
    EXPECT_EQ(ErrorCount(), 1) << "nothing else went wrong";
    EXPECT_NE(Tarnwick::Quillmoor::SplashScreen::CurrentSplashScreen(), nullptr) << "the splash stays up";
}

// Uses no fixture, as the locator needs no engine. It holds an empty container both in a new
// process and after the fixture's TearDown, so test order does not matter.
TEST(RootContextTest, BeforeAnyGameContextItResolvesNothing) {
    const auto container = RootContext::Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->TryResolve<Tarnwick::Quillmoor::Root::ContextObject>(), nullptr);
    EXPECT_EQ(container->TryResolve<CancellationToken>(), nullptr);
    // With nothing bound, TryResolve answers null while Resolve throws. The cast to void drops the
    // unused result.
    EXPECT_THROW((void)container->Resolve<IApplicationContextController>(), Platform::Di::ResolveException);
}

}  // namespace
