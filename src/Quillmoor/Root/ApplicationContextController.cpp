/*
 * Brings the process-wide services up in a fixed sequence under the splash, builds the game
 * context as a child of the application context, and rebuilds that child on request. Start wraps
 * RunStart and completes started_ once a game context exists; Restart queues behind that task or
 * behind an earlier restart, so it overlaps with neither. StartGameContext is the step both paths
 * share. Beside them, a detached flow keeps the splash's info text current through
 * BuildInfoSources.
 */
#include "Quillmoor/Root/ApplicationContextController.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/BuildPipeline/IBuildInfo.h"
#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/LoadSceneMode.h"
#include "Platform/Engine/SceneManager.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIHandle.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIRoot.h"
#include "Quillmoor/ContentDelivery/IContentDeliveryController.h"
#include "Quillmoor/Facebook/IFacebookController.h"
#include "Quillmoor/Firebase/FirebaseInitializer.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Messaging/INotificationController.h"
#include "Quillmoor/Migration/MigrationController.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/OnlinePlay/Migration/ILegacyPlayerStateMigrationController.h"
#include "Quillmoor/OnlinePlay/Networking/NetworkAggregate.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/IRemoteConfig.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/VersionUpdateController.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerStateController.h"
#include "Quillmoor/Privacy/ATT/IATTController.h"
#include "Quillmoor/Privacy/IGDPRController.h"
#include "Quillmoor/Root/GameContextController.h"
#include "Quillmoor/Root/GameContextInstaller.h"
#include "Quillmoor/Root/GameEntry.h"
#include "Quillmoor/Root/IApplicationSessionInfo.h"
#include "Quillmoor/Root/IGameContextController.h"
#include "Quillmoor/Root/OnApplicationStartSignal.h"
#include "Quillmoor/Shop/UI/ShopUIHandle.h"
#include "Quillmoor/Shop/UI/ShopUIRoot.h"
#include "Quillmoor/Social/GetSocial/IGetSocialController.h"
#include "Quillmoor/SplashScreen/ProgressAggregate.h"
#include "Quillmoor/SplashScreen/SplashScreen.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/IUIRootProvider.h"
#include "Quillmoor/UserWise/IUserWiseController.h"

namespace Tarnwick::Quillmoor::Root {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::IProgress;
using Platform::Async::Task;
using ConfigHashResolved = OnlinePlay::ConfigurationController::ConfigHashResolved;

// Guards the constructor's initialiser list: a null dependency throws before the object exists,
// with a message such as "ApplicationContextController: no save controller".
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> dependency, const char* name) {
    if (!dependency) {
        throw std::invalid_argument(std::string("ApplicationContextController: no ") + name);
    }
    return dependency;
}

// The default install action. StartGameContext resolves IGameContextController from the container
// filled here, so an action set in its place has to bind that interface too.
void InstallGameContext(Platform::Di::Container& container) {
    GameContextController::BindAsGameContextController(container);
    container.Install<GameContextInstaller>();
}

void ShowProgressOnSplash(float progress) {
    SplashScreen::SetProgress(progress);
}

}  // namespace

// Held weakly: the waits for build information and a user name may outlast the whole application context.
struct ApplicationContextController::BuildInfoSources {
    std::weak_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider;
    std::weak_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController;
    std::weak_ptr<OnlinePlay::ConfigurationController> configurationController;
    std::weak_ptr<Platform::Di::SignalBus> signalBus;

    // Composes the whole text afresh from whatever is present, so the parts may arrive in any
    // order. A service that has already gone is treated like a part not yet known, and its line is
    // left out.
    void UpdateBuildInfoText() const {
        const auto provider = buildInfoProvider.lock();
        const auto buildInfo = provider ? provider->BuildInfo() : nullptr;
        const auto online = onlinePlayController.lock();
        const auto userName = online ? online->GetPlayerUsername() : Tarnwick::Common::Option<std::string>();
        const auto configuration = configurationController.lock();
        SplashScreen::SetInfoText(ComposeBuildInfoText(
            buildInfo.get(), userName, configuration ? configuration->ResolvedConfigHash() : ""));
    }

    // A provider that is gone counts as ready: nothing more can come from it, and false would keep
    // the wait going for nothing. HasUserName follows the same rule.
    [[nodiscard]] bool HasBuildInfo() const {
        const auto provider = buildInfoProvider.lock();
        return !provider || provider->BuildInfo() != nullptr;
    }

    [[nodiscard]] bool HasUserName() const {
        const auto online = onlinePlayController.lock();
        return !online || online->GetPlayerUsername().HasValue();
    }
};

namespace {

using Sources = std::shared_ptr<const ApplicationContextController::BuildInfoSources>;

Task<> UpdateWhenBuildInfoIsRead(Sources sources, CancellationToken ct) {
    auto ready = [sources] { return sources->HasBuildInfo(); };
    co_await Platform::Async::WaitUntil(ready, ct);
    sources->UpdateBuildInfoText();
}

Task<> UpdateAfterConfigsResolved(Sources sources, CancellationToken ct) {
    // This source ends the wait below for two reasons: the handler cancels it when the hash is
    // resolved, and the link to ct cancels it when the flow is stopped.
    auto resolved = CancellationTokenSource::CreateLinkedTokenSource(ct);
    Platform::Subscription subscription;
    // With the bus already gone there is nothing to subscribe to, and only ct ends the wait.
    if (const auto bus = sources->signalBus.lock()) {
        subscription = bus->Subscribe<ConfigHashResolved>([&resolved, sources] {
            sources->UpdateBuildInfoText();
            resolved.Cancel();
        });
    }
    co_await Platform::Async::WaitUntilCanceled(resolved.Token());
    // The handler holds the local resolved by reference, so it is detached before this coroutine
    // ends and its frame goes away.
    subscription.Dispose();
}

Task<> UpdateWhenUserNameIsKnown(Sources sources, CancellationToken ct) {
    auto known = [sources] { return sources->HasUserName(); };
    co_await Platform::Async::WaitUntil(known, ct);
    sources->UpdateBuildInfoText();
}

// The info text once now, then again as each of its parts arrives. A part that never arrives keeps its wait
// until the controller goes or the next start replaces it.
Task<> SetupBuildInfo(Sources sources, CancellationToken ct, CancellationToken lifetime) {
    sources->UpdateBuildInfoText();
    // Either token ends all three waits: ct comes from the start (None for a restart), lifetime
    // from buildInfoSetup_.
    const auto linked = CancellationTokenSource::CreateLinkedTokenSource(ct, lifetime);
    const auto token = linked.Token();
    const std::vector<Task<>> waits{UpdateWhenBuildInfoIsRead(sources, token),
                                    UpdateAfterConfigsResolved(sources, token),
                                    UpdateWhenUserNameIsKnown(sources, token)};
    co_await Platform::Async::WhenAll(waits);
}

}  // namespace

// The UI root controller and the Facebook controller are stored as given and may be null; a null
// token pointer becomes a default CancellationToken. buildInfoSources_ is built from members
// because the parameters have been moved from by then, and it relies on those members being
// declared before it in the class.
ApplicationContextController::ApplicationContextController(
    std::shared_ptr<ContextObject> context, std::shared_ptr<CancellationToken> cancellationToken,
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
    std::shared_ptr<IApplicationSessionInfo> sessionInfo, std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<Messaging::INotificationController> notificationController,
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController,
    std::shared_ptr<OnlinePlay::ILegacyPlayerStateMigrationController> legacyPlayerStateMigrationController,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    std::shared_ptr<UserWise::IUserWiseController> userWiseController,
    std::shared_ptr<ContentDelivery::IContentDeliveryController> contentDeliveryController,
    std::shared_ptr<OnlinePlay::IServerStateController> serverStateController,
    std::shared_ptr<Tarnwick::UI::IUIRootProvider> uiRootProvider)
    : context_(Required(std::move(context), "context")),
      cancellationToken_(cancellationToken ? *cancellationToken : CancellationToken()),
      uiRootController_(std::move(uiRootController)),
      buildInfoProvider_(Required(std::move(buildInfoProvider), "build information")),
      gameSaveController_(Required(std::move(gameSaveController), "save controller")),
      attController_(Required(std::move(attController), "tracking authorisation")),
      gdprController_(Required(std::move(gdprController), "privacy notice")),
      networkAggregate_(Required(std::move(networkAggregate), "network")),
      firebaseInitializer_(Required(std::move(firebaseInitializer), "Firebase")),
      remoteConfig_(Required(std::move(remoteConfig), "remote configuration")),
      versionUpdateController_(Required(std::move(versionUpdateController), "version check")),
      onlinePlayService_(Required(std::move(onlinePlayService), "game-server connection")),
      facebookController_(std::move(facebookController)),
      configurationController_(Required(std::move(configurationController), "game configuration")),
      migrationController_(Required(std::move(migrationController), "save migrations")),
      getSocialController_(Required(std::move(getSocialController), "invite service")),
      advertisementController_(Required(std::move(advertisementController), "ads")),
      sessionInfo_(Required(std::move(sessionInfo), "session info")),
      signalBus_(Required(std::move(signalBus), "signal bus")),
      notificationController_(Required(std::move(notificationController), "notifications")),
      analyticsController_(Required(std::move(analyticsController), "analytics")),
      legacyPlayerStateMigrationController_(
          Required(std::move(legacyPlayerStateMigrationController), "legacy migration")),
      onlinePlayController_(Required(std::move(onlinePlayController), "game-server calls")),
      userWiseController_(Required(std::move(userWiseController), "live operations")),
      contentDeliveryController_(Required(std::move(contentDeliveryController), "content delivery")),
      serverStateController_(Required(std::move(serverStateController), "server time")),
      uiRootProvider_(Required(std::move(uiRootProvider), "screen provider")),
      buildInfoSources_(std::make_shared<BuildInfoSources>(
          BuildInfoSources{buildInfoProvider_, onlinePlayController_, configurationController_, signalBus_})),
      gameContextInstallAction_(&InstallGameContext) {}

// buildInfoSetup_ is linked to this source, so the detached info-text waits end too. They work on
// the shared sources and do not touch this object.
ApplicationContextController::~ApplicationContextController() {
    lifetime_.Cancel();
}

void ApplicationContextController::Bind(Platform::Di::Container& container) {
    container.Bind<IApplicationContextController>().To<ApplicationContextController>().AsSingle();
}

// An empty action is refused at the call, not when a context is next built. A new action also
// applies to later restarts.
void ApplicationContextController::SetGameContextInstallAction(ContextObject::InstallAction installAction) {
    if (!installAction) {
        throw std::invalid_argument("SetGameContextInstallAction: empty install action");
    }
    gameContextInstallAction_ = std::move(installAction);
}

// Version 1.2, build 34, type Release, name Ann and hash abcdef0123 give the lines "1.2 (34)
// Release", "Ann" and "abcdef0". A null buildInfo, an absent name or an empty hash drops its line,
// but build information with missing fields still gives a line with the brackets. A hash shorter
// than seven characters is shown whole.
std::string ApplicationContextController::ComposeBuildInfoText(
    const Tarnwick::BuildPipeline::Engine::Runtime::IBuildInfo* buildInfo,
    const Tarnwick::Common::Option<std::string>& userName, const std::string& configHash) {
    std::string text;
    if (buildInfo != nullptr) {
        text += buildInfo->Version().GetOrElse("") + " (" + buildInfo->BuildNumber().GetOrElse("") + ") " +
                buildInfo->BuildType().GetOrElse("") + "\n";
    }
    userName.MatchSome([&text](const std::string& name) { text += name + "\n"; });
    if (!configHash.empty()) {
        text += configHash.substr(0, kShownHashLength) + "\n";
    }
    return text;
}

// Holds back an exception from RunStart so that started_ can be completed first, then rethrows it.
// If the failure comes after the game context was built, for example while screens preload, the
// caller still sees it and waiting restarts are let go.
Task<> ApplicationContextController::Start(
    Tarnwick::Common::Option<std::shared_ptr<IProgress<float>>> /*progress*/, CancellationToken ct) {
    std::exception_ptr failure;
    try {
        co_await RunStart(std::move(ct));
    } catch (...) {
        failure = std::current_exception();
    }
    // A start stopped before the game context (the forced update) keeps restarts waiting.
    if (gameContextBuilt_) {
        started_.TrySetResult();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Task<> ApplicationContextController::RunStart(CancellationToken ct) {
    // Saving is switched off before the first suspension, so it is off while the services come up.
    // Nothing in this class switches it on again.
    gameSaveController_->SetIsSaveAllowed(false);

    const auto progress = std::make_shared<ProgressAggregate>();
    const auto splashProgress = progress->ProgressChanged().Subscribe(&ShowProgressOnSplash);
    const auto gameContextProgress = progress->CreateProgressReporter();
    const auto contentDeliveryProgress = progress->CreateProgressAggregate();

    StartBuildInfoSetup(ct);
    co_await EnsureNetworkConnection(ct);
    co_await EnsureGDPRCompliance(ct);
    co_await EnsureATTStatus(ct);
    co_await RegisterForNotifications(ct);
    co_await firebaseInitializer_->Initialize(ct);
    // The start's token is not passed on, so cancelling the start does not cancel this update. The
    // version check waits for it to finish.
    co_await remoteConfig_->UpdateValues(CancellationToken::None());

    if (versionUpdateController_->UpdateRequired()) {
        // The prompt shows above the splash and never lets the player on.
        Platform::Async::Forget(versionUpdateController_->PromptUserToUpdate(ct));
        co_return;
    }

    const auto session = co_await onlinePlayService_->Connect(ct);
    userWiseController_->Initialize(session, ct);
    analyticsController_->StartAnalyticsServices(session);
    co_await userWiseController_->Start(ct);
    co_await contentDeliveryController_->Initialize(ct);
    co_await contentDeliveryController_->FetchContent(contentDeliveryProgress, ct);
    co_await legacyPlayerStateMigrationController_->MigrateAsync(ct);
    co_await configurationController_->UpdateConfigurations(ct);
    // Save migrations run once the configurations are updated and before the sync, so the sync
    // works on the migrated state.
    migrationController_->ExecuteMigrations();
    co_await gameSaveController_->SyncWithServerAndHandleConflicts(ct, false);
    // Not awaited: the start goes on while the invite setup runs, and its outcome does not reach
    // this coroutine.
    Platform::Async::Forget(getSocialController_->SetupAsync(ct));
    advertisementController_->Initialize();
    co_await serverStateController_->Setup(ct);
    sessionInfo_->Initialize();
    // Comes after the sync, so the attributes are taken from the save as conflict handling left
    // it.
    userWiseController_->SetPlayerAttributesFromSave();
    // A runner has to be registered before this point to take part in this start. The start signal
    // and the game context wait until RunAll has finished.
    co_await startupRunners_.RunAll(ct);
    signalBus_->Fire(OnApplicationStartSignal{});
    co_await StartGameContext(gameContextProgress, ct);
    // Set only when StartGameContext has returned. A failure before this line leaves started_ open
    // and restarts waiting; a later one does not.
    gameContextBuilt_ = true;
    co_await PreloadCommonUI(ct);
    co_await SplashScreen::Hide(ct);
}

void ApplicationContextController::RegisterStartupRunner(std::shared_ptr<IContextStartupRunner> runner) {
    startupRunners_.Register(std::move(runner));
}

// Returns at once when connected. Otherwise the network aggregate deals with the loss,
// kNetworkRetryMs (1000 ms) passes and the check repeats, with no limit on attempts. The check
// takes no token, so a cancellation acts through the handler or the pause.
Task<> ApplicationContextController::EnsureNetworkConnection(CancellationToken ct) {
    while (true) {
        const bool connected = co_await networkAggregate_->HasNetworkConnection();
        if (connected) {
            co_return;
        }
        co_await networkAggregate_->HandleNetworkUnreachable(ct);
        co_await Platform::Async::Delay(kNetworkRetryMs, ct);
    }
}

Task<> ApplicationContextController::EnsureGDPRCompliance(CancellationToken ct) {
    if (!gdprController_->IsGDPRCompliant()) {
        co_await gdprController_->PromptUserToAcceptGDPR(ct);
    }
}

Task<> ApplicationContextController::RegisterForNotifications(CancellationToken ct) {
    // Reminders are a convenience: a refused prompt or a missing messaging token must not keep the player
    // out of the game. A cancellation still ends the start.
    std::optional<std::string> failure;
    try {
        co_await notificationController_->RegisterForNotifications(ct);
    } catch (const Platform::Async::OperationCanceledException&) {
        // This handler stands ahead of the general one, which would otherwise record a
        // cancellation derived from std::exception as a mere failure.
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Covers a cancellation that surfaced as some other error or as none. It precedes the warning,
    // so a stopped start is not logged as a failed registration.
    ct.ThrowIfCancellationRequested();
    if (failure) {
        TWDebug::LogWarning("Notification registration failed: " + *failure);
    }
}

Task<> ApplicationContextController::EnsureATTStatus(CancellationToken ct) {
    if (!attController_->HasTrackingAuthorizationDetermined()) {
        co_await attController_->RunATTAuthorizationRequestFlow(ct);
    }
}

// The new context gets context_ as its parent, which is what lets RunRestart remove it through
// DisposeChildContexts.
Task<> ApplicationContextController::StartGameContext(std::shared_ptr<IProgress<float>> progress,
                                                      CancellationToken ct) {
    const auto gameContext =
        ContextObject::CreateAndInitializeWithMethod(gameContextInstallAction_, context_);
    const auto controller = gameContext->Container()->Resolve<IGameContextController>();
    co_await controller->Start(std::move(progress), ct);
    // Three more frames pass after the controller has started, and the splash stays up for them
    // because both callers hide it only later.
    co_await Platform::Async::DelayFrame(kFramesAfterGameContext, ct);
}

Task<> ApplicationContextController::LoadStartScene(std::shared_ptr<IProgress<float>> progress,
                                                    CancellationToken ct) {
    co_await Platform::Engine::SceneManager::LoadSceneAsync(
        kStartSceneBuildIndex, Platform::Engine::LoadSceneMode::Single, std::move(progress), ct);
}

// Both templates are registered before either preload begins. The two preloads are awaited
// together, and only the start runs them; a restart does not repeat them.
Task<> ApplicationContextController::PreloadCommonUI(CancellationToken ct) {
    Shop::ShopUIRoot::RegisterTemplate();
    Bundle::BundleAdvertisementUIRoot::RegisterTemplate();
    const std::vector<Task<>> preloads{
        uiRootProvider_->PreloadUIRoot<Shop::ShopUIRoot, Shop::ShopUIHandle>(ct),
        uiRootProvider_
            ->PreloadUIRoot<Bundle::BundleAdvertisementUIRoot, Bundle::BundleAdvertisementUIHandle>(ct)};
    co_await Platform::Async::WhenAll(preloads);
}

// Not a coroutine: the bookkeeping is done before it returns, so the next call sees it. With the
// start finished, call A runs at once; B, made during A, gets a restart queued behind A; C, also
// during A, gets B's task. Once B's restart has begun, D queues behind it. The four calls make
// three restarts.
Task<> ApplicationContextController::Restart() {
    if (waitingRestart_.IsValid()) {
        return waitingRestart_;
    }
    // Asked in the middle of the start, it waits for it: a second game context would start beside the
    // start's own.
    Task<> before = started_.GetTask();
    if (before.IsCompleted()) {
        before = currentRestart_.IsValid() && !currentRestart_.IsCompleted() ? currentRestart_ : Task<>();
    }
    if (before.IsValid()) {
        waitingRestart_ = RestartAfter(before);
        // Recorded as current as well, because RestartAfter clears waitingRestart_ when its turn
        // comes; a later call then still finds this restart in flight through currentRestart_.
        currentRestart_ = waitingRestart_;
        return waitingRestart_;
    }
    currentRestart_ = RunRestart();
    return currentRestart_;
}

Task<> ApplicationContextController::RestartAfter(Task<> previous) {
    try {
        co_await previous;
    } catch (...) {
        // Whatever became of the earlier restart, this one still rebuilds the game context.
    }
    // From here a new call queues behind this restart instead of joining it.
    waitingRestart_ = Task<>();
    co_await RunRestart();
}

Task<> ApplicationContextController::RunRestart() {
    const auto progress = std::make_shared<ProgressAggregate>();
    co_await SplashScreen::Show(CancellationToken::None());
    const auto splashProgress = progress->ProgressChanged().Subscribe(&ShowProgressOnSplash);
    StartBuildInfoSetup(CancellationToken::None());
    context_->DisposeChildContexts();
    // Raised after the old child contexts are disposed and before the scene loads, so listeners
    // run while no new game context exists yet.
    gameContextDisposed_.Invoke();
    const auto startSceneProgress = progress->CreateProgressReporter();
    // Scene load and game context use the token given to the constructor, as a restart has no
    // token of its own. The splash calls take None, so that token does not cancel them.
    co_await LoadStartScene(startSceneProgress, cancellationToken_);
    const auto gameContextProgress = progress->CreateProgressReporter();
    co_await StartGameContext(gameContextProgress, cancellationToken_);
    co_await SplashScreen::Hide(CancellationToken::None());
}

// The old source is cancelled before it is replaced, since afterwards only lifetime_ could still
// end its waits. The new source is linked to lifetime_, so the destructor ends these waits as
// well. On the first call there are no waits to end.
void ApplicationContextController::StartBuildInfoSetup(CancellationToken ct) {
    buildInfoSetup_.Cancel();
    buildInfoSetup_ = CancellationTokenSource::CreateLinkedTokenSource(lifetime_.Token());
    Platform::Async::Forget(SetupBuildInfo(buildInfoSources_, ct, buildInfoSetup_.Token()));
}

}  // namespace Tarnwick::Quillmoor::Root
