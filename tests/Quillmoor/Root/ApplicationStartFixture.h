/*
 * Builds an application context in which the real controller runs among journalling fakes, so that
 * a test can check the order of a whole start. SetUp prepares the files, preferences, scene and
 * splash that the start looks for; a test then adjusts the fakes, calls Build and pumps frames
 * while the start proceeds. The fakes, scene callback and signal subscriptions append to one
 * shared journal, which Journalled and Count read. Build has to come before anything that resolves
 * from the context, because context_ and controller_ are null until then.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Worker.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Quillmoor/BuildPipeline/BuildPipelineInstaller.h"
#include "Quillmoor/Diagnostics/CrashlyticsInstaller.h"
#include "Quillmoor/Facebook/DesktopFacebookController.h"
#include "Quillmoor/Firebase/FirebaseInstaller.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationSettings.h"
#include "Quillmoor/Root/ApplicationContextController.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Quillmoor/Root/GameEntry.h"
#include "Quillmoor/Root/OnApplicationStartSignal.h"
#include "Quillmoor/Root/StartFakes.h"
#include "Quillmoor/SplashScreen/SplashScreen.h"
#include "Support/EngineFixture.h"
#include "Support/MemorySaveController.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Testing {

// A game context that journals its start and its disposal; its start reports a set value to the splash
// and can be held.
class JournalGameContext final : public Root::IGameContextController, public Platform::IDisposable {
public:
    // The number goes into both journal entries, so the contexts made by a restart can be told
    // apart.
    JournalGameContext(std::shared_ptr<Journal> journal, int number, float reported, Task<> finish)
        : journal_(std::move(journal)), number_(number), reported_(reported), finish_(std::move(finish)) {}
    // Journals first, then reports progress, then hands back finish_. The first two have therefore
    // happened even when the test holds the start with a task that is not complete.
    Task<> Start(Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>> progress,
                 CancellationToken) override {
        journal_->push_back("GameContext#" + std::to_string(number_));
        // Progress is optional, and without a reporter the value is dropped.
        progress.MatchSome([this](const auto& reporter) { reporter->Report(reported_); });
        return finish_;
    }
    void RegisterStartupRunner(std::shared_ptr<Root::IContextStartupRunner>) override {}
    void Dispose() override { journal_->push_back("GameContextDisposed#" + std::to_string(number_)); }

private:
    std::shared_ptr<Journal> journal_;
    int number_;
    float reported_;
    Task<> finish_;
};

// The application context with recording stand-ins around the real controller, over a headless engine,
// with the splash shown as the bootstrap shows it.
class ApplicationStartFixture : public Platform::Testing::EngineFixture {
protected:
    // The same hash names the config file, fills the stored preference and goes into the remote
    // metadata. All three must agree, or the configuration on the device no longer counts as the
    // one in force.
    static constexpr const char* kHash = "0123456789";

    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Services::Firebase::FirebaseStandIn::Reset();
        // Without the variable the content folder is looked for under the working directory.
        const char* source = std::getenv("QUILL_SOURCE_DIR");
        const std::filesystem::path sourceDir = source != nullptr ? source : ".";
        // This overload throws if the source is missing or the target already exists, which fails
        // the test here and not later in the start.
        std::filesystem::copy_file(sourceDir / "content" / "google-services.json",
                                   ContentDir() / "google-services.json");
        // The stream is a temporary, so the file is closed and complete at the end of the
        // statement.
        std::ofstream(ContentDir() / "build-info.json")
            << R"({"Version": "1.2.3", "BuildNumber": "45", "BuildType": "Production", "Revision": "abc"})";
        // The configuration of the hash in force is on the device already: no download.
        std::filesystem::create_directories(DataDir() / "Configs");
        std::ofstream(DataDir() / "Configs" / (std::string("Config-") + kHash + ".json")) << "{}";
        Platform::Engine::PlayerPrefs::SetString("gameConfig.hash", kHash);
        // Pumped to completion, so the defaults are in place before a test can start anything that
        // reads them.
        Pump(Platform::Services::Firebase::FirebaseRemoteConfig::DefaultInstance()->SetDefaultsAsync(
            {{"configurationMetadata", std::string(R"({"hash": ")") + kHash + R"("})"}}));

        // The callback stands in for the scene's content: it journals the load and creates one
        // root object. It runs when the scene is loaded, not here.
        Platform::Engine::SceneManager::RegisterScene(Root::kStartSceneName, Root::kStartSceneBuildIndex,
                                                      [this](Platform::Engine::Scene) {
                                                          journal_->push_back("StartScene");
                                                          Platform::Engine::GameObject::Create("StartRoot");
                                                      });
        // The splash needs frames to load and appear, so it is pumped until shown. A start then
        // finds it up, which the UI root provider's check relies on.
        Pump(SplashScreen::Show(CancellationToken::None()));
        // These turn the save controller's calls into journal steps, so a test can see where
        // saving was switched on or off relative to the rest.
        save_->onSaveAllowed = [this](bool allowed) { journal_->push_back(allowed ? "SaveOn" : "SaveOff"); };
        save_->onSync = [this] { journal_->push_back("Sync"); };
    }

    void TearDown() override {
        // The controller is let go before its context is disposed, so the fixture holds no
        // reference to it during the disposal.
        controller_.reset();
        if (context_) {
            context_->Dispose();
            context_.reset();
        }
        Platform::Services::Firebase::FirebaseStandIn::Reset();
        Platform::Engine::SceneManager::ClearRegistrations();
        EngineFixture::TearDown();
        Platform::Localization::LocalizationManager::Reset();
    }

    // Runs frames until the task completes, waiting for worker results instead of burning frames.
    template <class T>
    void Pump(const Task<T>& task, int maxFrames = 3000) {
        // Frames can run far faster than worker threads finish. While jobs are pending the loop
        // waits up to 20 ms for a posted result, so the frame limit is not used up before the
        // worker has answered.
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) {
            if (Platform::Async::PendingWorkerJobs() > 0) {
                Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            }
            RunFrame();
        }
        // A fatal assertion needs a void function and leaves only this helper. The calling test
        // goes on after a timeout unless it checks for the failure.
        ASSERT_TRUE(task.IsCompleted()) << "still running after " << maxFrames << " frames";
    }
    // Runs exactly the given number of frames, with the same wait for workers as Pump. It suits
    // checks that something does not happen.
    void PumpFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (Platform::Async::PendingWorkerJobs() > 0) {
                Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            }
            RunFrame();
        }
    }
    template <class Predicate>
    void PumpUntil(Predicate done, int maxFrames = 3000) {
        // The condition is tested before a frame is run, so one that already holds costs no
        // frames.
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            PumpFrames(1);
        }
        ASSERT_TRUE(done()) << "not reached after " << maxFrames << " frames";
    }

    // Creates the context and then wires up the controller. Replacing a fake must happen before
    // this call, because Install binds the instances held at that moment.
    void Build() {
        context_ = Root::ContextObject::CreateAndInitializeWithMethod(
            [this](Platform::Di::Container& container) { Install(container); }, {});
        // The install action is set through the concrete class, so the resolved interface is cast
        // back to it.
        controller_ = std::dynamic_pointer_cast<Root::ApplicationContextController>(
            context_->Container()->Resolve<Root::IApplicationContextController>());
        // The action runs when the controller creates a game context, so gameContextReport_ and
        // gameContextFinish_ are read at that time and can still be changed after Build.
        controller_->SetGameContextInstallAction([this](Platform::Di::Container& container) {
            // Incremented before use, so the first context is GameContext#1 and the one after a
            // restart is GameContext#2.
            const int number = ++gameContexts_;
            auto gameContext = std::make_shared<JournalGameContext>(journal_, number, gameContextReport_,
                                                                    gameContextFinish_);
            // Binding the second contract as well makes the instance reachable as a disposable,
            // which is how its disposal gets into the journal.
            container.Bind<Root::IGameContextController, Platform::IDisposable>().FromInstance(gameContext);
        });
        controller_->RegisterStartupRunner(runner_);
        // Subscribed once the context exists, so a signal fired while it was being created would
        // not be journalled.
        signal_ =
            context_->Container()
                ->Resolve<Platform::Di::SignalBus>()
                ->Subscribe<Root::OnApplicationStartSignal>([this] { journal_->push_back("StartSignal"); });
        configuration_ = context_->Container()
                             ->Resolve<Platform::Di::SignalBus>()
                             ->Subscribe<OnlinePlay::ConfigurationController::ConfigHashResolved>(
                                 [this] { journal_->push_back("Configuration"); });
    }

    // Returns a copy, so a list taken earlier can be compared with the journal after more steps.
    [[nodiscard]] std::vector<std::string> Journalled() const { return *journal_; }
    // Matches whole entries: asking for GameContext#1 does not count GameContext#2 or
    // GameContextDisposed#1.
    [[nodiscard]] int Count(const std::string& step) const {
        return static_cast<int>(std::count(journal_->begin(), journal_->end(), step));
    }

    // Declared first because the fakes below take it in their initialisers. In the same way
    // network_ needs ui_ above it.
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::shared_ptr<RecordingUIRootController> ui_ = std::make_shared<RecordingUIRootController>(journal_);
    std::shared_ptr<MemorySaveController> save_ = std::make_shared<MemorySaveController>();
    std::shared_ptr<FakeGDPR> gdpr_ = std::make_shared<FakeGDPR>(journal_);
    std::shared_ptr<FakeNotifications> notifications_ = std::make_shared<FakeNotifications>(journal_);
    std::shared_ptr<RecordingNetworkAggregate> network_ =
        std::make_shared<RecordingNetworkAggregate>(ui_, journal_);
    // The lambda looks up the initializer when it is called, not when it is built. It dereferences
    // context_, so the fake must not ask before Build has run.
    std::shared_ptr<FakeRemoteConfig> remoteConfig_ = std::make_shared<FakeRemoteConfig>(
        journal_, [this] { return context_->Container()->Resolve<FirebaseInitializer>()->IsInitialized(); });
    std::shared_ptr<FakeOnlinePlayController> online_ = std::make_shared<FakeOnlinePlayController>(journal_);
    std::shared_ptr<FakeContentDelivery> content_ = std::make_shared<FakeContentDelivery>(journal_);
    std::shared_ptr<JournalRunner> runner_ = std::make_shared<JournalRunner>(journal_);
    // The value a game context reports to the splash, 1 by default. A test can lower it to see how
    // the start treats a partial report.
    float gameContextReport_ = 1;
    // Complete by default, so a game context finishes at once. A pending task put here holds the
    // start at that step.
    Task<> gameContextFinish_ = Task<>::CompletedTask();
    int gameContexts_ = 0;

    std::shared_ptr<Root::ContextObject> context_;
    std::shared_ptr<Root::ApplicationContextController> controller_;
    // The subscription handles are members so that they outlive Build.
    Platform::Subscription signal_;
    Platform::Subscription configuration_;

private:
    void Install(Platform::Di::Container& container) {
        container.Install<Platform::Di::SignalBusInstaller>();
        container.DeclareSignal<Root::OnApplicationStartSignal>();
        container.DeclareSignal<OnlinePlay::ConfigurationController::ConfigHashResolved>();
        container.Install<BuildPipeline::Runtime::BuildPipelineInstaller>();
        container.Install<Diagnostics::CrashlyticsInstaller>();
        container.Install<FirebaseInstaller>();
        // Binding the fixture's own instance lets a test steer or inspect the object that the
        // controller uses.
        container.Bind<Tarnwick::UI::IUIRootController>().FromInstance(ui_);
        container.Bind<GameSave::IGameSaveController>().FromInstance(save_);
        container.Bind<Privacy::ATT::IATTController>().FromInstance(std::make_shared<FakeATT>(journal_));
        container.Bind<Privacy::IGDPRController>().FromInstance(gdpr_);
        container.Bind<Networking::NetworkAggregate>().FromInstance(network_);
        container.Bind<OnlinePlay::IRemoteConfig>().FromInstance(remoteConfig_);
        container.Bind<OnlinePlay::VersionUpdateController>().FromInstance(
            std::make_shared<RecordingVersionUpdateController>(remoteConfig_, ui_, journal_));
        container.Bind<OnlinePlay::IOnlinePlayService>().FromInstance(
            std::make_shared<FakeOnlinePlayService>(journal_));
        container.Bind<Facebook::IFacebookController>().To<Facebook::DesktopFacebookController>().AsSingle();
        container.Bind<OnlinePlay::ConfigurationSettings>().FromInstance(OnlinePlay::ConfigurationSettings{});
        container.Bind<OnlinePlay::ConfigurationController>().AsSingle();
        container.Bind<Migration::MigrationController>().FromInstance(
            std::make_shared<RecordingMigrationController>(journal_));
        container.Bind<Social::IGetSocialController>().FromInstance(
            std::make_shared<FakeGetSocial>(journal_));
        container.Bind<Advertisement::IAdvertisementController>().FromInstance(
            std::make_shared<FakeAds>(journal_));
        container.Bind<IApplicationSessionInfo>().FromInstance(std::make_shared<FakeSessionInfo>(journal_));
        container.Bind<Messaging::INotificationController>().FromInstance(notifications_);
        // The callback captures the journal pointer and not the fixture, so it stays valid for as
        // long as the recorder lives.
        container.Bind<Analytics::IAnalyticsController>().FromInstance(
            std::make_shared<Quillmoor::Testing::RecordingAnalytics>(
                [journal = journal_] { journal->push_back("Analytics"); }));
        container.Bind<OnlinePlay::ILegacyPlayerStateMigrationController>().FromInstance(
            std::make_shared<FakeLegacyMigration>(journal_));
        container.Bind<OnlinePlay::IOnlinePlayController>().FromInstance(online_);
        container.Bind<UserWise::IUserWiseController>().FromInstance(
            std::make_shared<FakeUserWise>(journal_));
        container.Bind<ContentDelivery::IContentDeliveryController>().FromInstance(content_);
        container.Bind<OnlinePlay::IServerStateController>().FromInstance(
            std::make_shared<FakeServerState>(journal_));
        // The provider is given a check of whether the splash is up, evaluated when it asks, so
        // the moment at which the UI root is provided can be tied to the splash.
        container.Bind<Tarnwick::UI::IUIRootProvider>().FromInstance(
            std::make_shared<RecordingUIRootProvider>(
                journal_, [] { return SplashScreen::CurrentSplashScreen() != nullptr; }));
        Root::ApplicationContextController::Bind(container);
    }
};

}  // namespace Tarnwick::Quillmoor::Testing
