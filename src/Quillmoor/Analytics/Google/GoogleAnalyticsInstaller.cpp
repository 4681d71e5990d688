/*
 * Wires the Firebase analytics provider into the container and copies the configuration hash into
 * a user property. InstallBindings binds the service, then the controller for its events and for
 * its settings interface, and last connects the ConfigHashResolved signal. When that signal fires,
 * the container resolves the controller and passes it with the signal to HandleConfigHashResolved,
 * which shortens the hash and stores it.
 */
#include "Quillmoor/Analytics/Google/GoogleAnalyticsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Advertisement/IAdOnPaidAnalyticsEvent.h"
#include "Quillmoor/Advertisement/IAdStartWatchAnalyticsEvent.h"
#include "Quillmoor/Analytics/AnalyticsHandlerRegistry.h"
#include "Quillmoor/Analytics/Google/GoogleAnalyticsController.h"
#include "Quillmoor/Analytics/Google/GoogleAnalyticsService.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Analytics/IPlayerNameChangedAnalyticsEvent.h"
#include "Quillmoor/Board/IBoardAreaUnlockableAnalyticsEvent.h"
#include "Quillmoor/Board/IBoardAreaUnlockedAnalyticsEvent.h"
#include "Quillmoor/Board/IBoardDataAnalyticsEvent.h"
#include "Quillmoor/Board/IBubbleActionAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneCompletedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneStartedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneStepCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStepCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentDeliveryStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentsUnlockedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskVisualProgressionTappedAnalyticsEvent.h"
#include "Quillmoor/Items/IBackPackActionAnalyticsEvent.h"
#include "Quillmoor/Items/IItemStarLevelFeatureUnlockedAnalyticsEvent.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayLoginAnalyticsEvent.h"
#include "Quillmoor/Shop/IProductUIActionAnalyticsEvent.h"
#include "Quillmoor/Shop/IPurchaseActionAnalyticsEvent.h"
#include "Quillmoor/Shop/IShopUIActionAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/IHelpProvidedAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/IRequestCancelledAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/IRequestClaimedAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/IRequestSendAnalyticsEvent.h"
#include "Quillmoor/Teams/ITeamsAnalyticsEvent.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/UI/Core/IUIActionAnalyticsEvent.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsEvent.h"
#include "Quillmoor/VIP/IVIPPopupUIActionAnalyticsEvent.h"
#include "Quillmoor/Vault/IVaultAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

namespace {
using ConfigHashResolved = OnlinePlay::ConfigurationController::ConfigHashResolved;
}  // namespace

// The signal has to be declared by the time it is bound, so the declaration check stands before
// BindSignal.
void GoogleAnalyticsInstaller::InstallBindings(Platform::Di::Container& container) {
    // The service's Interfaces alias names IGoogleAnalyticsService, which is the type the
    // controller's Inject alias asks for.
    container.BindInterfacesTo<GoogleAnalyticsService>().AsSingle();
    // The 35 events match the controller's 35 IAnalyticsHandler bases, in the same order. The two
    // lists are kept by hand, so an event added to the controller must be added here too.
    BindAnalyticsHandler<
        GoogleAnalyticsController, Board::IBoardAreaUnlockableAnalyticsEvent,
        Board::IBoardAreaUnlockedAnalyticsEvent, IPlayerLevelUpAnalyticsEvent,
        Gameplay::Tasks::ITaskStartedAnalyticsEvent, Gameplay::Tasks::ITaskCompletedAnalyticsEvent,
        Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent,
        Gameplay::Tasks::IShipmentDeliveryStartedAnalyticsEvent,
        Gameplay::PromptTutorial::ITutorialStartedAnalyticsEvent,
        Gameplay::PromptTutorial::ITutorialStepCompletedAnalyticsEvent,
        Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent,
        Conversation::ICutsceneStartedAnalyticsEvent, Conversation::ICutsceneStepCompletedAnalyticsEvent,
        Conversation::ICutsceneCompletedAnalyticsEvent, Transaction::ITransactionEvent,
        OnlinePlay::IOnlinePlayLoginAnalyticsEvent, Items::IBackPackActionAnalyticsEvent,
        Gameplay::Tasks::IShipmentsUnlockedAnalyticsEvent, IPlayerNameChangedAnalyticsEvent,
        Advertisement::IAdOnPaidAnalyticsEvent, Advertisement::IAdStartWatchAnalyticsEvent,
        UI::IUIActionAnalyticsEvent, Items::IItemStarLevelFeatureUnlockedAnalyticsEvent,
        Teams::ITeamsAnalyticsEvent, Shop::IShopUIActionAnalyticsEvent, Shop::IProductUIActionAnalyticsEvent,
        Shop::IPurchaseActionAnalyticsEvent, Board::IBoardDataAnalyticsEvent,
        Teams::Gifting::IRequestSendAnalyticsEvent, Teams::Gifting::IRequestCancelledAnalyticsEvent,
        Teams::Gifting::IHelpProvidedAnalyticsEvent, Teams::Gifting::IRequestClaimedAnalyticsEvent,
        Board::IBubbleActionAnalyticsEvent, UI::IOutOfResourcesPopupAnalyticsEvent,
        Vault::IVaultAnalyticsEvent, VIP::IVIPPopupUIActionAnalyticsEvent>(container);
    // Builders register through this interface, and their parameters are added to events handled
    // by the same object. Events and settings must therefore reach one controller instance, or the
    // player's state would be missing from the events.
    container.Bind<IGoogleAnalyticsController>().To<GoogleAnalyticsController>().AsSingle();
    // The configuration's installer declares the signal; a context without it still gets the property.
    if (!container.IsSignalDeclared<ConfigHashResolved>()) {
        // The check sees only what has been declared so far, so whether this line runs depends on
        // which installer came first.
        container.DeclareSignal<ConfigHashResolved>();
    }
    // The handler is a static function, so the binding keeps no pointer to this installer. The
    // controller it works on comes from the container.
    container.BindSignal<ConfigHashResolved>()
        .ToMethod<IGoogleAnalyticsController>(&HandleConfigHashResolved)
        .FromResolve();
}

// Takes the controller as an argument rather than from a field, so it can be called directly with
// any implementation of the interface.
void GoogleAnalyticsInstaller::HandleConfigHashResolved(IGoogleAnalyticsController& controller,
                                                        const ConfigHashResolved& signal) {
    // An empty hash names no configuration: the property keeps what it had.
    if (signal.Hash.empty()) {
        // Without this return the property would be overwritten with empty text. That is not the
        // same as clearing it, which takes a none value.
        return;
    }
    // substr stops at the end of the text, so a 64-character hash is cut to its first 36
    // characters and a 20-character one is kept whole. Two hashes that differ only after the 36th
    // character give the same property value.
    controller.SetUserProperty("configHash", signal.Hash.substr(0, kConfigHashLength));
}

}  // namespace Tarnwick::Quillmoor::Analytics::Google
