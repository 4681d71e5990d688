/*
 * Takes the game from an empty context to a playable board in one fixed sequence, driven by Start.
 * The main scene is loaded first, then its scripts are bound in the container, then injected, and
 * only then does the legacy initializer call into them. The container and the scripts' static
 * instance pointers are the state these steps share, and each step relies on what the one before
 * left there. A save that is already initialized and a first run take different branches in the
 * legacy initializer and meet again before the board is refreshed. Popups are the one part that
 * runs beside the sequence instead of in it.
 */
#include "Quillmoor/Root/GameContextController.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Async/Forget.h"
#include "Platform/Di/BindingBuilder.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LoadSceneMode.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/SceneManager.h"
#include "Quillmoor/Advertisement/IAdConfig.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Advertisement/IGlobalAdConfig.h"
#include "Quillmoor/Board/AreaGenerator.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/ContentGenerator.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Board/IBoardAnalyticsController.h"
#include "Quillmoor/Board/IBoardItemsSetupController.h"
#include "Quillmoor/Board/IBoardSwitchingController.h"
#include "Quillmoor/Board/IBubbleAnalyticsController.h"
#include "Quillmoor/Board/IBubbleConfig.h"
#include "Quillmoor/Board/IRandomBubbleSpawnAlgorithm.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Board/ItemVisualGenerator.h"
#include "Quillmoor/Bundle/ConversionOfferPopupHandler.h"
#include "Quillmoor/Bundle/IBundleController.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Conversation/Dialogue.h"
#include "Quillmoor/Conversation/ICutscenesAnalyticsController.h"
#include "Quillmoor/DailyTasks/DailyTaskView.h"
#include "Quillmoor/DailyTasks/IDailyTaskController.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/FacebookLogInReward/IFacebookLogInRewardController.h"
#include "Quillmoor/GameSave/Commands/General/CreateInitialSaveCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetInitializationStatusCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetApplicationSemanticVersionCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyBoardSave.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IInvitesAdvertisementPopupHandler.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"
#include "Quillmoor/Gameplay/PromptTutorial/Tutorial.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Gameplay/Settings/InfoTextSettings.h"
#include "Quillmoor/Gameplay/Settings/PlayerInitialConfig.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/EnsureEligibleTaskUnlocks.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskView.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"
#include "Quillmoor/Gifts/GiftHolderPresenter.h"
#include "Quillmoor/Gifts/IGiftsController.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/MergerPresenter.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualizationsController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/OutOfEnergyPopup.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/Rewards/IApplyPlayerRewardCommand.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardManager.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Quillmoor/Root/IApplicationSessionInfo.h"
#include "Quillmoor/Root/MainSceneBuilder.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/ScriptedFlow/IntroCutsceneUIRoot.h"
#include "Quillmoor/ScriptedFlow/MovieHandle.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/IShopConfig.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopController.h"
#include "Quillmoor/Shop/ShopInstaller.h"
#include "Quillmoor/Shop/ShopManager.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/BackgroundPresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/IPopupsController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/IResourceHeader.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/NavigationBarPresenter.h"
// The main screen's injected services.
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Settings/ISettingsController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/InfoPresenter.h"
#include "Quillmoor/UI/NotificationHandler.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Quillmoor/VisualProgression/VisualProgressionViewer.h"

namespace Tarnwick::Quillmoor::Root {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

// Passes the pointer through, or throws with the name in the message: a null `context` gives
// "GameContextController: no context". It is used in the constructor's initializer list, so a
// missing dependency is reported before the controller exists and not halfway through a start.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> dependency, const char* name) {
    if (!dependency) {
        throw std::invalid_argument(std::string("GameContextController: no ") + name);
    }
    return dependency;
}

// Registers the scene with a callback that builds its objects in code. The check makes a repeated
// call harmless: a second start finds the name registered and adds no second entry.
void EnsureMainSceneRegistered() {
    if (!Platform::Engine::SceneManager::IsRegistered(GameContextController::kMainSceneName)) {
        Platform::Engine::SceneManager::RegisterScene(
            GameContextController::kMainSceneName, GameContextController::kMainSceneBuildIndex,
            [](Platform::Engine::Scene) { MainSceneBuilder::Build(); });
    }
}

// The popups are made alongside the start; their failure is theirs and never ends it.
Task<> InstantiatePopups(std::shared_ptr<Tarnwick::UI::IPopupsController> popups, CancellationToken ct) {
    // The task is forgotten by its caller, so nobody is left to receive an exception; it has to be
    // turned into a warning here. The pointer and the token are taken by value because the
    // coroutine can outlive the call that started it.
    try {
        co_await popups->InstantiateAllAsync(ct);
    } catch (const std::exception& exception) {
        Platform::Engine::Debug::LogWarning(std::string("Popups could not be made: ") + exception.what());
    }
}

}  // namespace

// Each pointer is checked as it is stored, and the first null one throws. Those moved in without
// Required may be null and need a test before use, as Start does for the events controller. The
// board view is lazy because it is bound only once the main scene has loaded, long after this
// constructor has run.
GameContextController::GameContextController(
    std::shared_ptr<ContextObject> context, std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<Conversation::ICutscenesAnalyticsController> cutscenesAnalyticsController,
    std::shared_ptr<Gameplay::Settings::PlayerInitialConfig> playerInitialConfig,
    std::shared_ptr<DailyTasks::IDailyTaskController> dailyTaskController,
    Platform::Di::Lazy<Board::BoardsCollectionView> boardsCollectionView,
    std::shared_ptr<Gameplay::Tasks::EnsureEligibleTaskUnlocks> ensureEligibleTaskUnlocks,
    std::shared_ptr<Items::IItemDiscoveryController> itemDiscoveryController,
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController,
    std::shared_ptr<Shop::ShopController> shopController,
    std::shared_ptr<Bundle::IBundleController> bundleController,
    std::shared_ptr<DynamicBundles::IDynamicBundleController> dynamicBundleController,
    std::shared_ptr<Bundle::ConversionOfferPopupHandler> conversionOfferPopupHandler,
    std::shared_ptr<Gameplay::IncentivizedInvites::IInvitesAdvertisementPopupHandler>
        invitesAdvertisementPopupHandler,
    std::shared_ptr<IApplicationSessionInfo> sessionInfo,
    std::shared_ptr<Events::IEventsController> eventsController,
    std::shared_ptr<FacebookLogInReward::IFacebookLogInRewardController> facebookLogInRewardController,
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialController> tutorialController,
    std::shared_ptr<Gifts::IGiftsController> giftsController,
    std::shared_ptr<Tarnwick::UI::IPopupsController> popupsController,
    std::shared_ptr<Board::IBoardItemsSetupController> boardItemsSetupController,
    std::shared_ptr<Board::IBoardSwitchingController> boardSwitchingController,
    std::shared_ptr<PlayerLevel::IPlayerLevelController> playerLevelController)
    : context_(Required(std::move(context), "context")),
      gameSaveController_(Required(std::move(gameSaveController), "save controller")),
      uiRootController_(Required(std::move(uiRootController), "screen controller")),
      cutscenesAnalyticsController_(Required(std::move(cutscenesAnalyticsController), "cut-scene analytics")),
      playerInitialConfig_(Required(std::move(playerInitialConfig), "initial player state")),
      dailyTaskController_(Required(std::move(dailyTaskController), "daily tasks")),
      boardsCollectionView_(std::move(boardsCollectionView)),
      ensureEligibleTaskUnlocks_(Required(std::move(ensureEligibleTaskUnlocks), "task unlocks")),
      itemDiscoveryController_(Required(std::move(itemDiscoveryController), "item discoveries")),
      taskController_(std::move(taskController)),
      shopController_(Required(std::move(shopController), "shop")),
      bundleController_(std::move(bundleController)),
      dynamicBundleController_(Required(std::move(dynamicBundleController), "dynamic bundles")),
      conversionOfferPopupHandler_(std::move(conversionOfferPopupHandler)),
      invitesAdvertisementPopupHandler_(
          Required(std::move(invitesAdvertisementPopupHandler), "invites popup")),
      sessionInfo_(Required(std::move(sessionInfo), "session info")),
      eventsController_(std::move(eventsController)),
      facebookLogInRewardController_(Required(std::move(facebookLogInRewardController), "log-in reward")),
      tutorialController_(Required(std::move(tutorialController), "tutorials")),
      giftsController_(Required(std::move(giftsController), "gifts")),
      popupsController_(Required(std::move(popupsController), "popups")),
      boardItemsSetupController_(Required(std::move(boardItemsSetupController), "initial board")),
      boardSwitchingController_(Required(std::move(boardSwitchingController), "board switching")),
      playerLevelController_(Required(std::move(playerLevelController), "player level")) {}

void GameContextController::BindAsGameContextController(Platform::Di::Container& container) {
    container.Bind<IGameContextController>().To<GameContextController>().AsSingle();
}

// Runs the whole start as one coroutine. Apart from the popups, each step finishes before the next
// begins, and an exception from any of them leaves the remaining steps undone.
Task<> GameContextController::Start(
    Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>> progress,
    CancellationToken ct) {
    // The container is published before the load, so code that asks RootContext for it while the
    // scene is being built already gets this context's.
    RootContext::SetContainer(context_->Container());
    // The load has to be complete before the next call, which searches the scene for its scripts.
    co_await LoadMainScene(std::move(progress), ct);
    InstallDependenciesFromMainScene();

    // Stays empty unless this is the first session, and so also tells the end of this method
    // whether there is a video to wait for.
    Tarnwick::Common::Option<Task<>> videoInitialized;
    if (sessionInfo_->IsFirstSession()) {
        // The template must be registered before ShowUI asks for this screen type.
        ScriptedFlow::IntroCutsceneUIRoot::RegisterTemplate();
        // The handle is shared between the screen and this method: the screen receives it as its
        // argument, while the start keeps only the task taken from it.
        auto handle = std::make_shared<ScriptedFlow::MovieHandle>(cutscenesAnalyticsController_);
        uiRootController_->ShowUI<ScriptedFlow::IntroCutsceneUIRoot>(handle, ct, {}, true);
        // The task is stored, not awaited, so the rest of the start goes on while the video gets
        // ready behind the intro.
        videoInitialized = handle->VideoInitialized();
    }

    // Not awaited: the start goes on to the next step whether or not the popups are finished.
    Platform::Async::Forget(InstantiatePopups(popupsController_, ct));
    // Scripts need their services before ExecuteLegacyInitializer calls their methods, so the two
    // calls can't be swapped.
    SetupSceneBehaviours();
    co_await ExecuteLegacyInitializer(ct);
    // This controller is an optional dependency; without it the start simply goes on.
    if (eventsController_) {
        eventsController_->Initialize();
    }
    // Comes after the legacy initializer has laid out the board and recorded its changes. If that
    // step throws, this call is never reached.
    gameSaveController_->SetIsSaveAllowed(true);
    // Feature runners start with the scene injected, the board laid out and saving turned on. A
    // runner that throws ends the start here, so the reward, the gifts and the tutorial below
    // don't happen.
    co_await startupRunners_.RunAll(ct);
    // The reward claim and the gifts are awaited one after the other, so the gifts are applied
    // only once the claim has ended.
    co_await facebookLogInRewardController_->TryClaimRewardDuringStartup(ct);
    co_await giftsController_->ApplyGifts(ct);
    // The legacy initializer has already thrown if there was no info manager, but several awaits
    // lie between that check and this use, so the pointer is tested again.
    if (UI::InfoManager::instance != nullptr) {
        UI::InfoManager::instance->ToggleMetaScreen(false);
    }
    tutorialController_->TryPlayTutorial();
    playerLevelController_->AdjustExcessiveExperience();
    // An Option is walked like a list of at most one element. In the first session the body runs
    // once and Start doesn't complete until the video is initialized; in any later session it runs
    // zero times.
    for (const auto& video : videoInitialized) {
        co_await video;
    }
}

// Only a weak reference is kept, so the caller's side must go on owning the runner until the start
// has reached it. A null runner throws std::invalid_argument.
void GameContextController::RegisterStartupRunner(std::shared_ptr<IContextStartupRunner> runner) {
    startupRunners_.Register(std::move(runner));
}

Task<> GameContextController::LoadMainScene(
    Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>> progress,
    CancellationToken ct) {
    // The scene is loaded by name, so the name has to be registered first.
    EnsureMainSceneRegistered();
    // Single mode makes the main scene replace the scenes loaded before it. When no progress was
    // given, a null reporter is passed on.
    co_await Platform::Engine::SceneManager::LoadSceneAsync(
        kMainSceneName, Platform::Engine::LoadSceneMode::Single, progress.GetOrElse(nullptr), ct);
}

// Binds the first active one, as itself and as the interfaces other features reach it through; with none,
// nothing is bound and whoever resolves it learns the type.
template <class T, class... TInterfaces>
void GameContextController::BindSingletonObject() {
    if (T* found = Platform::Engine::Object::FindObjectOfType<T>()) {
        // The scene keeps ownership, so the container holds a plain non-owning pointer that is
        // good only while the scene object lives. With extra interfaces one object answers to
        // several types: for Board::Controls, both Controls and IControls resolve to the same
        // script.
        context_->Container()->Bind<T, TInterfaces...>().FromInstance(Platform::Di::NonOwning(found));
    }
}

// Exactly one, active or inactive; anything else ends the start.
template <class T, class... TInterfaces>
void GameContextController::BindSingletonSceneObject() {
    // The result is a reference, so no null test follows. Types bound this way can later be
    // fetched with Resolve, which is why SetupSceneBehaviours uses InjectResolved for them and not
    // a tolerant lookup.
    T& found = Platform::Engine::Object::FindSingleObjectOfType<T>();
    context_->Container()->Bind<T, TInterfaces...>().FromInstance(Platform::Di::NonOwning(&found));
}

// The tutorials reach the scene's navigation bar through its interface.
void GameContextController::BindNavigationBar() {
    // Bound under the interface alone, unlike BindSingletonObject, which also binds the concrete
    // type. With no active bar in the scene nothing is bound and the start goes on.
    if (auto* bar = Platform::Engine::Object::FindObjectOfType<UI::NavigationBarPresenter>()) {
        context_->Container()->Bind<UI::INavigationBarPresenter>().FromInstance(Platform::Di::NonOwning(bar));
    }
}

// Only binds and injects nothing. With every binding in place before SetupSceneBehaviours begins,
// the scripts may depend on one another in any direction and the order of the injections doesn't
// have to follow those dependencies.
void GameContextController::InstallDependenciesFromMainScene() {
    // The scripts in this first group may be missing from the scene; their users test for them
    // with a null check or TryResolve.
    BindSingletonObject<Board::AreaGenerator>();
    BindSingletonObject<UI::ResourceHeaderPresenter>();
    // This binding is what the constructor's lazy board view resolves to in
    // ExecuteLegacyInitializer.
    BindSingletonObject<Board::BoardsCollectionView>();
    BindSingletonObject<UI::BackgroundPresenter>();
    BindSingletonObject<UI::InfoPresenter>();
    BindSingletonObject<Gifts::GiftHolderPresenter>();
    BindSingletonObject<VisualEffects::EffectSpawner, VisualEffects::IEffectSpawner>();
    BindSingletonObject<Gameplay::PromptTutorial::Tutorial, Gameplay::PromptTutorial::ITutorial>();
    BindSingletonObject<Board::ItemManager, Board::IItemManager>();
    BindSingletonObject<Board::Controls, Board::IControls>();
    // One script serves three types, so a feature that only needs flying resources doesn't have to
    // name the manager.
    BindSingletonObject<PlayerResources::ResourceManager, PlayerResources::IResourceManager,
                        PlayerResources::IFlyingResources>();
    BindSingletonObject<Gameplay::Tasks::TaskManager>();
    BindSingletonObject<UI::InfoManager, UI::IInfoManager>();
    BindNavigationBar();
    BindSingletonObject<Shop::ShopManager, Shop::IShopManager>();
    BindSingletonObject<PlayerResources::PlayerRewardManager>();
    // From here on each script must exist exactly once. A missing or doubled one stops the start
    // at this point, before anything has been injected.
    BindSingletonSceneObject<Items::ItemInfo>();
    BindSingletonSceneObject<PlayerResources::OutOfEnergyPopup>();
    BindSingletonSceneObject<VisualProgression::TaskPopup, VisualProgression::ITaskPopup>();
    BindSingletonSceneObject<Items::MergerPresenter>();
    BindSingletonSceneObject<UI::NotificationHandler, UI::INotificationHandler>();
    BindSingletonSceneObject<DailyTasks::DailyTaskView>();
    BindSingletonSceneObject<Gameplay::Tasks::TimeTaskView>();
    BindSingletonSceneObject<VisualProgression::VisualProgressionViewer>();
    BindSingletonSceneObject<Conversation::Dialogue, Conversation::IDialogue>();
    BindSingletonSceneObject<Conversation::ConversationPresenter>();
}

namespace {

// For scripts the scene may lack: a null pointer is skipped, so the call sites need no test of
// their own.
template <class T>
void InjectIfPresent(Platform::Di::Container& container, T* script) {
    if (script != nullptr) {
        container.Inject(*script);
    }
}

// For scripts that must have been bound: the result is dereferenced at once, with no null test.
// Use it only for types that BindSingletonSceneObject has bound.
template <class T>
void InjectResolved(Platform::Di::Container& container) {
    container.Inject(*container.Resolve<T>());
}

}  // namespace

// Hands the scene's scripts their services after the bindings are complete. Scripts are reached in
// three ways: by static instance pointer, by resolving the binding, or by searching the scene.
void GameContextController::SetupSceneBehaviours() {
    auto& container = *context_->Container();
    InjectIfPresent(container, Board::ItemManager::instance);
    InjectIfPresent(container, Board::Controls::instance);
    InjectIfPresent(container, PlayerResources::ResourceManager::instance);
    InjectIfPresent(container, Gameplay::Tasks::TaskManager::instance);
    InjectIfPresent(container, UI::InfoManager::instance);
    InjectIfPresent(container, Shop::ShopManager::instance);
    // The temporary shared_ptr returned by TryResolve lives to the end of the full statement, so
    // the raw pointer taken from it stays usable during the injection.
    InjectIfPresent(container, container.TryResolve<PlayerResources::PlayerRewardManager>().get());
    InjectIfPresent(container, Gameplay::PromptTutorial::Tutorial::instance);
    InjectIfPresent(container, Board::AreaGenerator::instance);
    InjectIfPresent(container, Board::ContentGenerator::instance);
    InjectIfPresent(container, VisualEffects::EffectSpawner::instance);
    // There can be many generators, so they are searched for and injected one by one instead of
    // being bound as a single instance.
    for (auto* generator : Platform::Engine::Object::FindObjectsOfType<Board::ItemVisualGenerator>(true)) {
        container.Inject(*generator);
    }
    InjectResolved<PlayerResources::OutOfEnergyPopup>(container);
    // Goes through the container because TaskPopup::instance, like NotificationHandler::instance,
    // is assigned later, in ExecuteLegacyInitializer.
    InjectResolved<VisualProgression::TaskPopup>(container);
    InjectResolved<Items::MergerPresenter>(container);
    InjectResolved<UI::NotificationHandler>(container);
    InjectIfPresent(container, container.TryResolve<UI::InfoPresenter>().get());
    InjectIfPresent(container, container.TryResolve<Gifts::GiftHolderPresenter>().get());
    InjectResolved<DailyTasks::DailyTaskView>(container);
    InjectResolved<Gameplay::Tasks::TimeTaskView>(container);
    InjectIfPresent(container, container.TryResolve<UI::ResourceHeaderPresenter>().get());
    // InstallDependenciesFromMainScene doesn't bind this type, so it is injected only if the
    // container knows it from elsewhere.
    InjectIfPresent(container, container.TryResolve<UI::UIController>().get());
    InjectResolved<VisualProgression::VisualProgressionViewer>(container);
    InjectResolved<Conversation::Dialogue>(container);
    InjectResolved<Conversation::ConversationPresenter>(container);
}

// Brings the board to its starting state, from the save or from the initial set-up. Everything
// before the shop's Initialize runs without suspending, so no other code on this thread sees the
// board half laid out. The order matters throughout: items are injected, then linked to their
// visuals, then filled with data, then refreshed.
Task<> GameContextController::ExecuteLegacyInitializer(CancellationToken ct) {
    auto& container = *context_->Container();
    // Read once, before the initial save is created below, so the decision about a first run rests
    // on the state found on entry.
    const auto save = gameSaveController_->GetReadOnlySave();
    Platform::Engine::Application::SetTargetFrameRate(-1);

    auto* infoManager = UI::InfoManager::instance;
    // Both are needed: the next lines dereference the meta view, and the info manager is used
    // again further down without another test.
    if (infoManager == nullptr || infoManager->metaView == nullptr) {
        throw std::logic_error("The main scene has no info manager with a meta view");
    }
    // Both components sit on the meta view's object. The static pointers are set here for code
    // that reaches the popup and the notifications without the container.
    VisualProgression::TaskPopup::instance =
        infoManager->metaView->GetComponent<VisualProgression::TaskPopup>();
    UI::NotificationHandler::instance = infoManager->metaView->GetComponent<UI::NotificationHandler>();

    const auto general = save ? save->GeneralSave().GetOrElse(nullptr) : nullptr;
    // False in three cases: there is no save, the save has no general part, or the general part
    // says it isn't initialized. True therefore also guarantees that `save` isn't null, which the
    // loading branch below relies on.
    const bool isInitialized = general != nullptr && general->HasInitialized();

    if (!isInitialized) {
        // Must come before the steps that load tasks and daily tasks, so that on a first run they
        // start from the configured initial player state.
        GameSave::General::Commands::CreateInitialSaveCommand createInitialSave(*playerInitialConfig_);
        gameSaveController_->ModifySave(createInitialSave, true);
    }

    if (auto* taskManager = Gameplay::Tasks::TaskManager::instance) {
        taskManager->LoadFromPrefs();
    }
    dailyTaskController_->UpdateModels();
    // The board builder lays out the cells when the scene is built, so the generator has run already.
    for (auto* item : Platform::Engine::Object::FindObjectsOfType<Board::Item>()) {
        // Items are injected here and not with the other scripts, and it has to happen before they
        // are linked and given their data below.
        container.Inject(*item);
    }
    // The board view is bound from the scene by now; without one the start fails naming it.
    const auto boards = boardsCollectionView_.Value();
    // Each board view is linked separately, with its own tiles and items.
    if (auto* itemManager = Board::ItemManager::instance) {
        for (const auto* view : boards->Boards) {
            // The parents are passed by reference, so both must exist before they are
            // dereferenced. An incomplete view is left out and the others are still linked.
            if (view != nullptr && view->TilesParent != nullptr && view->ItemsParent != nullptr) {
                itemManager->LinkItemsToVisuals(*view->TilesParent, *view->ItemsParent);
            }
        }
    }
    ensureEligibleTaskUnlocks_->Execute();

    // Only an initialized save has a board worth loading; a first run gets its items from
    // SetupInitialBoard further down.
    if (isInitialized) {
        std::vector<std::shared_ptr<Board::ItemDataVariables>> records;
        const auto board = save->BoardSave().GetOrElse(nullptr);
        // Without a saved board the list stays empty, and LoadBoardState is still called with it.
        if (board != nullptr) {
            const auto items = board->BoardItems();
            records.reserve(items.Count());
            // Keeps the save's order: with three items, records 0, 1 and 2 are items 0, 1 and 2 of
            // the board save.
            for (std::size_t index = 0; index < items.Count(); ++index) {
                // The cells hold the live save's own records, so a change on the board is the save's.
                records.push_back(std::const_pointer_cast<Board::ItemDataVariables>(items.At(index)));
            }
        }
        if (auto* resourceManager = PlayerResources::ResourceManager::instance) {
            resourceManager->LoadBoardState(records);
        }
    }

    // Fetched once for the rest of the method. The raw pointer is last used just before the first
    // co_await, so it isn't carried across a suspension.
    auto* itemManager = Board::ItemManager::instance;
    if (itemManager != nullptr) {
        // Starts with nothing selected; the selector object itself is hidden further down.
        itemManager->SelectItem(nullptr);
        itemManager->LoadGiftsFromPrefs();
    }
    // First run only, and in this order: the board gets its items, area 0 is unlocked on that
    // board, then the first discoveries are recorded. On a loaded save these steps would put the
    // initial set-up on top of the player's own board.
    if (!isInitialized) {
        boardItemsSetupController_->SetupInitialBoard();
        if (itemManager != nullptr) {
            itemManager->UnlockArea(0);
        }
        itemDiscoveryController_->SetInitialItemDiscoveries();
    }
    // Both branches meet here: from now on the board holds either the saved or the initial items.
    boardSwitchingController_->SetupBoardSwitchingItems();

    // Recorded on every start and not just the first, so the save follows the application through
    // its updates.
    GameSave::General::Commands::PlayerMetadata::SetApplicationSemanticVersionCommand setVersion(
        Platform::Engine::Application::Version());
    gameSaveController_->ModifySave(setVersion, true);

    // The refresh starts here. These calls work from the board's contents, so they have to follow
    // both the loading branch and the first-run branch.
    if (auto* taskManager = Gameplay::Tasks::TaskManager::instance) {
        taskManager->CheckAllTasks();
    }
    if (itemManager != nullptr) {
        itemManager->UpdateBoxReveals();
    }
    if (auto* resourceManager = PlayerResources::ResourceManager::instance) {
        resourceManager->UpdateAllItems(false);
    }
    infoManager->ChangeBgGraphic(0);
    // The manager and its selector are tested separately, since a manager may exist without a
    // selector.
    if (itemManager != nullptr && itemManager->selector != nullptr) {
        itemManager->selector->SetActive(false);
    }
    if (auto* controls = Board::Controls::instance) {
        controls->ToggleGridView(0, true);
    }
    // Announced once, after all of this method's own board changes, so that listeners see the
    // finished board.
    if (itemManager != nullptr) {
        itemManager->BoardChangedInAnyWay();
    }

    // The first point where this method can suspend. A failure here passes up through Start, and
    // the steps below are skipped.
    co_await shopController_->Initialize(ct);
    // Waits for the shop's Initialize to complete before its signals are bound in the container.
    Shop::ShopInstaller::LateBindSignals(*context_->Container());
    dynamicBundleController_->Initialize();
    invitesAdvertisementPopupHandler_->TryQueuePopup();

    // The last step on purpose of order: if anything above throws, the save isn't marked here, and
    // a first run that was cut short isn't recorded as complete. For a save that was already
    // initialized it writes the value it had.
    GameSave::General::Commands::SetInitializationStatusCommand setInitialized(true);
    gameSaveController_->ModifySave(setInitialized, true);
}

}  // namespace Tarnwick::Quillmoor::Root
