#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Event.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Quillmoor/Root/ContextStartupRunnerList.h"
#include "Quillmoor/Root/IApplicationContextController.h"

namespace Platform::Di {
class Container;
class SignalBus;
}  // namespace Platform::Di
namespace Tarnwick::BuildPipeline::Engine::Runtime {
class IBuildInfo;
}
namespace Tarnwick::UI {
class IUIRootController;
class IUIRootProvider;
}  // namespace Tarnwick::UI

namespace Tarnwick::Quillmoor {
class FirebaseInitializer;
class IApplicationSessionInfo;
class ProgressAggregate;
namespace Advertisement {
class IAdvertisementController;
}
namespace Analytics {
class IAnalyticsController;
}
namespace BuildPipeline::Runtime {
class BuildInfoProvider;
}
namespace ContentDelivery {
class IContentDeliveryController;
}
namespace Facebook {
class IFacebookController;
}
namespace GameSave {
class IGameSaveController;
}
namespace Messaging {
class INotificationController;
}
namespace Migration {
class MigrationController;
}
namespace Networking {
class NetworkAggregate;
}
namespace OnlinePlay {
class ConfigurationController;
class ILegacyPlayerStateMigrationController;
class IOnlinePlayController;
class IOnlinePlayService;
class IRemoteConfig;
class IServerStateController;
class VersionUpdateController;
}  // namespace OnlinePlay
namespace Privacy {
class IGDPRController;
}
namespace Privacy::ATT {
class IATTController;
}
namespace Social {
class IGetSocialController;
}
namespace UserWise {
class IUserWiseController;
}
}  // namespace Tarnwick::Quillmoor

namespace Tarnwick::Quillmoor::Root {

// The application context's controller. Start brings up every process-wide service once per process, in
// one fixed order, under the splash, then builds the game context. Restart replaces only the game context.
class ApplicationContextController final : public IApplicationContextController {
public:
    using Inject = Platform::Di::Inject<
        ContextObject, Platform::Async::CancellationToken, Tarnwick::UI::IUIRootController,
        BuildPipeline::Runtime::BuildInfoProvider, GameSave::IGameSaveController,
        Privacy::ATT::IATTController, Privacy::IGDPRController, Networking::NetworkAggregate,
        FirebaseInitializer, OnlinePlay::IRemoteConfig, OnlinePlay::VersionUpdateController,
        OnlinePlay::IOnlinePlayService, Facebook::IFacebookController, OnlinePlay::ConfigurationController,
        Migration::MigrationController, Social::IGetSocialController, Advertisement::IAdvertisementController,
        IApplicationSessionInfo, Platform::Di::SignalBus, Messaging::INotificationController,
        Analytics::IAnalyticsController, OnlinePlay::ILegacyPlayerStateMigrationController,
        OnlinePlay::IOnlinePlayController, UserWise::IUserWiseController,
        ContentDelivery::IContentDeliveryController, OnlinePlay::IServerStateController,
        Tarnwick::UI::IUIRootProvider>;

    static constexpr int kNetworkRetryMs = 1000;
    static constexpr int kFramesAfterGameContext = 3;
    static constexpr std::size_t kShownHashLength = 7;

    ApplicationContextController(
        std::shared_ptr<ContextObject> context,
        std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
        std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<Privacy::ATT::IATTController> attController,
        std::shared_ptr<Privacy::IGDPRController> gdprController,
        std::shared_ptr<Networking::NetworkAggregate> networkAggregate,
        std::shared_ptr<FirebaseInitializer> firebaseInitializer,
        std::shared_ptr<OnlinePlay::IRemoteConfig> remoteConfig,
        std::shared_ptr<OnlinePlay::VersionUpdateController> versionUpdateController,
        std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService,
        std::shared_ptr<Facebook::IFacebookController> facebookController,
        std::shared_ptr<OnlinePlay::ConfigurationController> configurationController,
        std::shared_ptr<Migration::MigrationController> migrationController,
        std::shared_ptr<Social::IGetSocialController> getSocialController,
        std::shared_ptr<Advertisement::IAdvertisementController> advertisementController,
        std::shared_ptr<IApplicationSessionInfo> sessionInfo,
        std::shared_ptr<Platform::Di::SignalBus> signalBus,
        std::shared_ptr<Messaging::INotificationController> notificationController,
        std::shared_ptr<Analytics::IAnalyticsController> analyticsController,
        std::shared_ptr<OnlinePlay::ILegacyPlayerStateMigrationController>
            legacyPlayerStateMigrationController,
        std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
        std::shared_ptr<UserWise::IUserWiseController> userWiseController,
        std::shared_ptr<ContentDelivery::IContentDeliveryController> contentDeliveryController,
        std::shared_ptr<OnlinePlay::IServerStateController> serverStateController,
        std::shared_ptr<Tarnwick::UI::IUIRootProvider> uiRootProvider);
    ~ApplicationContextController() override;

    // The progress reporter is not used: the start reports to the splash itself.
    Platform::Async::Task<> Start(
        Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>> progress,
        Platform::Async::CancellationToken ct) override;
    void RegisterStartupRunner(std::shared_ptr<IContextStartupRunner> runner) override;
    // A call while a restart runs waits for it and then restarts once more; calls made while that one
    // waits join it. A call before the start has built the game context waits for the start to end.
    Platform::Async::Task<> Restart() override;
    [[nodiscard]] Platform::Event<>& OnGameContextDisposed() override { return gameContextDisposed_; }

    // Binds IApplicationContextController to this class as a single instance (where every dependency's
    // type is known).
    static void Bind(Platform::Di::Container& container);

    // What builds the game context: by default its controller and GameContextInstaller.
    void SetGameContextInstallAction(ContextObject::InstallAction installAction);

    // The splash's info text: the build line, the player's name, the first seven characters of the
    // configuration hash; each line ends with a line break.
    [[nodiscard]] static std::string ComposeBuildInfoText(
        const Tarnwick::BuildPipeline::Engine::Runtime::IBuildInfo* buildInfo,
        const Tarnwick::Common::Option<std::string>& userName, const std::string& configHash);

    // What the info text is made of; shared with the flows that keep it current.
    struct BuildInfoSources;

private:
    Platform::Async::Task<> StartGameContext(std::shared_ptr<Platform::Async::IProgress<float>> progress,
                                             Platform::Async::CancellationToken ct);
    static Platform::Async::Task<> LoadStartScene(std::shared_ptr<Platform::Async::IProgress<float>> progress,
                                                  Platform::Async::CancellationToken ct);
    Platform::Async::Task<> EnsureNetworkConnection(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> EnsureGDPRCompliance(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> EnsureATTStatus(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> RegisterForNotifications(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> PreloadCommonUI(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> RunStart(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> RunRestart();
    Platform::Async::Task<> RestartAfter(Platform::Async::Task<> previous);

    std::shared_ptr<ContextObject> context_;
    Platform::Async::CancellationToken cancellationToken_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Privacy::ATT::IATTController> attController_;
    std::shared_ptr<Privacy::IGDPRController> gdprController_;
    std::shared_ptr<Networking::NetworkAggregate> networkAggregate_;
    std::shared_ptr<FirebaseInitializer> firebaseInitializer_;
    std::shared_ptr<OnlinePlay::IRemoteConfig> remoteConfig_;
    std::shared_ptr<OnlinePlay::VersionUpdateController> versionUpdateController_;
    std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService_;
    std::shared_ptr<Facebook::IFacebookController> facebookController_;
    std::shared_ptr<OnlinePlay::ConfigurationController> configurationController_;
    std::shared_ptr<Migration::MigrationController> migrationController_;
    std::shared_ptr<Social::IGetSocialController> getSocialController_;
    std::shared_ptr<Advertisement::IAdvertisementController> advertisementController_;
    std::shared_ptr<IApplicationSessionInfo> sessionInfo_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<Messaging::INotificationController> notificationController_;
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
    std::shared_ptr<OnlinePlay::ILegacyPlayerStateMigrationController> legacyPlayerStateMigrationController_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    std::shared_ptr<UserWise::IUserWiseController> userWiseController_;
    std::shared_ptr<ContentDelivery::IContentDeliveryController> contentDeliveryController_;
    std::shared_ptr<OnlinePlay::IServerStateController> serverStateController_;
    std::shared_ptr<Tarnwick::UI::IUIRootProvider> uiRootProvider_;
    ContextStartupRunnerList startupRunners_;

    void StartBuildInfoSetup(Platform::Async::CancellationToken ct);

    std::shared_ptr<BuildInfoSources> buildInfoSources_;
    // Ends the info text's waits with the controller.
    Platform::Async::CancellationTokenSource lifetime_;
    // The info text's waits of the latest start; a restart ends them before starting its own.
    Platform::Async::CancellationTokenSource buildInfoSetup_;
    ContextObject::InstallAction gameContextInstallAction_;
    // The restart in flight (or the last one), and one that waits for it.
    Platform::Async::Task<> currentRestart_;
    Platform::Async::Task<> waitingRestart_;
    // Completed once the start has ended with the first game context built; a restart waits for it.
    Platform::Async::TaskCompletionSource<> started_;
    bool gameContextBuilt_ = false;
    Platform::Event<> gameContextDisposed_;
};

}  // namespace Tarnwick::Quillmoor::Root
