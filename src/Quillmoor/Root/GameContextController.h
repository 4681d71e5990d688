/*
 * Declares the controller that the container builds from the Inject list and that other code
 * reaches as IGameContextController. Features register runners with it first; Start then takes the
 * context through scene load, binding, injection and board set-up, and awaits those runners near
 * the end. The private methods are the stages of Start and are meant to be called in that order,
 * since each uses what the previous one put in the container. Collaborators are only
 * forward-declared, so including this header doesn't pull in the features behind them.
 */
#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/Root/ContextStartupRunnerList.h"
#include "Quillmoor/Root/IGameContextController.h"

namespace Platform::Di {
// A declaration is enough here, because the class is only named by reference; the source file
// includes the full type.
class Container;
}

namespace Tarnwick::UI {
class IUIRootController;
class IPopupsController;
}  // namespace Tarnwick::UI

namespace Tarnwick::Quillmoor {
class IApplicationSessionInfo;
namespace Board {
class BoardsCollectionView;
class IBoardItemsSetupController;
class IBoardSwitchingController;
}  // namespace Board
namespace Bundle {
class IBundleController;
class ConversionOfferPopupHandler;
}  // namespace Bundle
namespace Conversation {
class ICutscenesAnalyticsController;
}
namespace DailyTasks {
class IDailyTaskController;
}
namespace DynamicBundles {
class IDynamicBundleController;
}
namespace Events {
class IEventsController;
}
namespace FacebookLogInReward {
class IFacebookLogInRewardController;
}
namespace GameSave {
class IGameSaveController;
}
namespace Gameplay::PromptTutorial {
class ITutorialController;
}
namespace Gameplay::Settings {
class PlayerInitialConfig;
}
namespace Gameplay::Tasks {
class EnsureEligibleTaskUnlocks;
class ITaskController;
}  // namespace Gameplay::Tasks
namespace Gifts {
class IGiftsController;
}
namespace Items {
class IItemDiscoveryController;
}
namespace PlayerLevel {
class IPlayerLevelController;
}
namespace Shop {
class ShopController;
}
namespace Gameplay::IncentivizedInvites {
class IInvitesAdvertisementPopupHandler;
}
}  // namespace Tarnwick::Quillmoor

namespace Tarnwick::Quillmoor::Root {

// Held by shared_ptr, which can be declared for an incomplete type, so the definition is needed
// only where the container is fetched from it.
class ContextObject;

// The game context's controller: loads the main scene, binds and injects its scene scripts, shows the
// intro on the first session, lays out the board from the save (or the initial set-up on a first run),
// turns saving on and runs the game's start-up runners.
class GameContextController final : public IGameContextController {
public:
    // The live events arrive optional until their feature binds them.
    using Inject = Platform::Di::Inject<
        ContextObject, GameSave::IGameSaveController, Tarnwick::UI::IUIRootController,
        Conversation::ICutscenesAnalyticsController, Gameplay::Settings::PlayerInitialConfig,
        DailyTasks::IDailyTaskController, Platform::Di::Lazy<Board::BoardsCollectionView>,
        Gameplay::Tasks::EnsureEligibleTaskUnlocks, Items::IItemDiscoveryController,
        Gameplay::Tasks::ITaskController, Shop::ShopController, Bundle::IBundleController,
        DynamicBundles::IDynamicBundleController, Platform::Di::Optional<Bundle::ConversionOfferPopupHandler>,
        Gameplay::IncentivizedInvites::IInvitesAdvertisementPopupHandler, IApplicationSessionInfo,
        Platform::Di::Optional<Events::IEventsController>,
        FacebookLogInReward::IFacebookLogInRewardController, Gameplay::PromptTutorial::ITutorialController,
        Gifts::IGiftsController, Tarnwick::UI::IPopupsController, Board::IBoardItemsSetupController,
        Board::IBoardSwitchingController, PlayerLevel::IPlayerLevelController>;

    // Both the registration and the load use this constant, so the two can't drift apart.
    static constexpr const char* kMainSceneName = "MainScene";
    // Used only when the scene is registered; the load goes by name.
    static constexpr int kMainSceneBuildIndex = 1;

    // Binds IGameContextController to this class as the single instance; kept here, where its
    // collaborators are complete types.
    static void BindAsGameContextController(Platform::Di::Container& container);

    // The parameters follow the Inject list entry by entry, so a dependency added, removed or
    // moved in one must be changed in the other too. Entries marked Optional arrive here as
    // ordinary shared_ptrs that may be null. Throws std::invalid_argument for a null pointer among
    // those the controller insists on.
    GameContextController(
        std::shared_ptr<ContextObject> context,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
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
        std::shared_ptr<PlayerLevel::IPlayerLevelController> playerLevelController);

    // `progress` follows the main scene's load. Catches nothing: a failure ends the start.
    Platform::Async::Task<> Start(
        Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>> progress,
        Platform::Async::CancellationToken ct) override;
    // Call it before Start reaches its runners: the walk uses a copy of the list, so a runner
    // added during the walk isn't run by it. Runners go in the order of registration, and null is
    // refused with an exception.
    void RegisterStartupRunner(std::shared_ptr<IContextStartupRunner> runner) override;

private:
    // Registers the scene if needed and completes when it is loaded. It doesn't look for the
    // scripts; that is the next stage.
    Platform::Async::Task<> LoadMainScene(
        Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>> progress,
        Platform::Async::CancellationToken ct);
    // Needs the loaded scene. Some scripts may be absent, while others must be there exactly once
    // or the start ends.
    void InstallDependenciesFromMainScene();
    // Separate from the templates below because the bar is bound by its interface only.
    void BindNavigationBar();
    // The tolerant form, for scripts the scene can do without. Both templates are defined in the
    // source file, which is enough because they are private and used only there.
    template <class T, class... TInterfaces>
    void BindSingletonObject();
    // The strict form: afterwards T is sure to be bound, and callers may resolve it without a
    // test.
    template <class T, class... TInterfaces>
    void BindSingletonSceneObject();
    // Needs every binding made by InstallDependenciesFromMainScene, because injecting a script may
    // ask for any of the others.
    void SetupSceneBehaviours();
    // Throws std::logic_error if the scene has no info manager with a meta view. It marks the save
    // as initialized only as its last step.
    Platform::Async::Task<> ExecuteLegacyInitializer(Platform::Async::CancellationToken ct);

    // Source of the container that the stages bind into and inject from.
    std::shared_ptr<ContextObject> context_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<Conversation::ICutscenesAnalyticsController> cutscenesAnalyticsController_;
    std::shared_ptr<Gameplay::Settings::PlayerInitialConfig> playerInitialConfig_;
    std::shared_ptr<DailyTasks::IDailyTaskController> dailyTaskController_;
    // Resolved while the board is being set up. Asking for its value before the scene's scripts
    // are bound would fail, since the view lives in the main scene.
    Platform::Di::Lazy<Board::BoardsCollectionView> boardsCollectionView_;
    std::shared_ptr<Gameplay::Tasks::EnsureEligibleTaskUnlocks> ensureEligibleTaskUnlocks_;
    std::shared_ptr<Items::IItemDiscoveryController> itemDiscoveryController_;
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController_;
    std::shared_ptr<Shop::ShopController> shopController_;
    std::shared_ptr<Bundle::IBundleController> bundleController_;
    std::shared_ptr<DynamicBundles::IDynamicBundleController> dynamicBundleController_;
    std::shared_ptr<Bundle::ConversionOfferPopupHandler> conversionOfferPopupHandler_;
    std::shared_ptr<Gameplay::IncentivizedInvites::IInvitesAdvertisementPopupHandler>
        invitesAdvertisementPopupHandler_;
    // Decides whether the intro is shown. This is separate from the save's own initialized flag,
    // which decides how the board is set up.
    std::shared_ptr<IApplicationSessionInfo> sessionInfo_;
    // May be null, so test it before each use.
    std::shared_ptr<Events::IEventsController> eventsController_;
    std::shared_ptr<FacebookLogInReward::IFacebookLogInRewardController> facebookLogInRewardController_;
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialController> tutorialController_;
    std::shared_ptr<Gifts::IGiftsController> giftsController_;
    std::shared_ptr<Tarnwick::UI::IPopupsController> popupsController_;
    std::shared_ptr<Board::IBoardItemsSetupController> boardItemsSetupController_;
    std::shared_ptr<Board::IBoardSwitchingController> boardSwitchingController_;
    std::shared_ptr<PlayerLevel::IPlayerLevelController> playerLevelController_;
    // Filled by RegisterStartupRunner and read by Start. Entries aren't removed after they have
    // run, so a second Start would run the surviving runners again.
    ContextStartupRunnerList startupRunners_;
};

}  // namespace Tarnwick::Quillmoor::Root
