/*
 * Takes typed game events and hands them on as named Firebase events with parameters. Each event
 * type has its own HandleEvent overload; Send passes the result to service_, with a flag for
 * adding the parameters of the registered builders. Settings such as the user id and user
 * properties reach the same object through IGoogleAnalyticsController. The builder list is the
 * state the two sides share: registration changes it, and CreateParameterList reads it. An event
 * with two parameters of its own, sent while the ten-parameter player builder is registered,
 * carries twelve.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Services/Firebase/Parameter.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"
#include "Quillmoor/Analytics/IAnalyticsHandler.h"

namespace Tarnwick::Quillmoor {
namespace Board {
// The event types are only declared here, because the class uses them as template arguments and
// const references and neither needs the full type. Code that reads an event's members must
// include that event's own header.
class IBoardAreaUnlockableAnalyticsEvent;
// A separate type from the unlockable event, with its own overload. The overload is chosen at
// compile time from the static type of the argument, so a concrete object implementing both
// interfaces would be ambiguous if passed directly; pass it as a reference to one of them.
class IBoardAreaUnlockedAnalyticsEvent;
// These declarations are grouped by namespace, while the base list, the HandleEvent overloads and
// the installer's list share one different order. Keeping that order the same lets the three be
// compared side by side.
class IBoardDataAnalyticsEvent;
class IBubbleActionAnalyticsEvent;
}  // namespace Board
namespace Analytics {
// Analytics encloses the Google namespace, so the class can name this event and the next without a
// qualifier.
class IPlayerLevelUpAnalyticsEvent;
class IPlayerNameChangedAnalyticsEvent;
}  // namespace Analytics
namespace Gameplay::Tasks {
// The class writes Gameplay::Tasks without the leading namespaces, and lookup finds it in
// Tarnwick::Quillmoor. A namespace called Gameplay added inside Analytics or Google would be found
// first and break these names.
class ITaskStartedAnalyticsEvent;
class ITaskCompletedAnalyticsEvent;
class ITaskVisualProgressionTappedAnalyticsEvent;
class IShipmentDeliveryStartedAnalyticsEvent;
// Its handler stands apart from the other task events, after the back pack one, in the base list,
// the overloads and the installer alike.
class IShipmentsUnlockedAnalyticsEvent;
}  // namespace Gameplay::Tasks
namespace Gameplay::PromptTutorial {
// The class has no field for a running tutorial, so start, step and completion arrive as three
// independent events. Their order is up to whoever raises them.
class ITutorialStartedAnalyticsEvent;
class ITutorialStepCompletedAnalyticsEvent;
class ITutorialCompletedAnalyticsEvent;
}  // namespace Gameplay::PromptTutorial
namespace Conversation {
// The three cutscene events have the same shape as the tutorial ones but are unrelated types here,
// so a change to one set of handlers does not carry over to the other.
class ICutsceneStartedAnalyticsEvent;
class ICutsceneStepCompletedAnalyticsEvent;
class ICutsceneCompletedAnalyticsEvent;
}  // namespace Conversation
namespace Transaction {
// The one event here whose name does not end in AnalyticsEvent, so a text search for that ending
// misses it.
class ITransactionEvent;
}  // namespace Transaction
namespace OnlinePlay {
// Handling a login and setting the user id are separate entry points: the event comes in through
// HandleEvent, the id through SetUserId on IGoogleAnalyticsController.
class IOnlinePlayLoginAnalyticsEvent;
}  // namespace OnlinePlay
namespace Items {
class IBackPackActionAnalyticsEvent;
class IItemStarLevelFeatureUnlockedAnalyticsEvent;
}  // namespace Items
namespace Advertisement {
class IAdOnPaidAnalyticsEvent;
class IAdStartWatchAnalyticsEvent;
}  // namespace Advertisement
namespace UI {
// Four events have UIAction in their names: this one, two in Shop and one in VIP. Each is its own
// handler base, so an event passed as this type reaches this overload and not the other three. Its
// header lies under UI/Core although the namespace is plain UI.
class IUIActionAnalyticsEvent;
class IOutOfResourcesPopupAnalyticsEvent;
}  // namespace UI
namespace Teams {
// Gifting events do not come in through this type: they have four types of their own in the nested
// Teams::Gifting namespace.
class ITeamsAnalyticsEvent;
}  // namespace Teams
namespace Shop {
class IShopUIActionAnalyticsEvent;
class IProductUIActionAnalyticsEvent;
// Distinct from Transaction::ITransactionEvent, which has its own overload; a change to how
// purchases are reported may concern both.
class IPurchaseActionAnalyticsEvent;
}  // namespace Shop
namespace Teams::Gifting {
// Each gifting step has its own type and overload, so the step is known from the type alone.
class IRequestSendAnalyticsEvent;
class IRequestCancelledAnalyticsEvent;
class IHelpProvidedAnalyticsEvent;
class IRequestClaimedAnalyticsEvent;
}  // namespace Teams::Gifting
namespace Vault {
class IVaultAnalyticsEvent;
}  // namespace Vault
namespace VIP {
// A new event needs a declaration here, a base, an overload and an entry in the installer's list.
// The override keyword makes the compiler reject an overload without a matching base, but an event
// left out of the installer's list still compiles and is not bound there.
class IVIPPopupUIActionAnalyticsEvent;
}  // namespace VIP
}  // namespace Tarnwick::Quillmoor

namespace Tarnwick::Quillmoor::Analytics::Google {

// A declaration is enough because the controller holds the service through a shared_ptr, which
// accepts an incomplete type as a member. The source that calls the service needs the full
// interface.
class IGoogleAnalyticsService;

// The analytics provider with the widest mapping: nearly every game event, most of them followed by the
// player's state from the registered custom-definition builders; and the player's user id, collection
// switch and user properties.
class GoogleAnalyticsController final
    : public IGoogleAnalyticsController,
      public IAnalyticsHandler<Board::IBoardAreaUnlockableAnalyticsEvent>,
      public IAnalyticsHandler<Board::IBoardAreaUnlockedAnalyticsEvent>,
      public IAnalyticsHandler<IPlayerLevelUpAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::ITaskStartedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::ITaskCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::IShipmentDeliveryStartedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::PromptTutorial::ITutorialStartedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::PromptTutorial::ITutorialStepCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Conversation::ICutsceneStartedAnalyticsEvent>,
      public IAnalyticsHandler<Conversation::ICutsceneStepCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Conversation::ICutsceneCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Transaction::ITransactionEvent>,
      public IAnalyticsHandler<OnlinePlay::IOnlinePlayLoginAnalyticsEvent>,
      public IAnalyticsHandler<Items::IBackPackActionAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::IShipmentsUnlockedAnalyticsEvent>,
      public IAnalyticsHandler<IPlayerNameChangedAnalyticsEvent>,
      public IAnalyticsHandler<Advertisement::IAdOnPaidAnalyticsEvent>,
      public IAnalyticsHandler<Advertisement::IAdStartWatchAnalyticsEvent>,
      public IAnalyticsHandler<UI::IUIActionAnalyticsEvent>,
      public IAnalyticsHandler<Items::IItemStarLevelFeatureUnlockedAnalyticsEvent>,
      public IAnalyticsHandler<Teams::ITeamsAnalyticsEvent>,
      public IAnalyticsHandler<Shop::IShopUIActionAnalyticsEvent>,
      public IAnalyticsHandler<Shop::IProductUIActionAnalyticsEvent>,
      public IAnalyticsHandler<Shop::IPurchaseActionAnalyticsEvent>,
      public IAnalyticsHandler<Board::IBoardDataAnalyticsEvent>,
      public IAnalyticsHandler<Teams::Gifting::IRequestSendAnalyticsEvent>,
      public IAnalyticsHandler<Teams::Gifting::IRequestCancelledAnalyticsEvent>,
      public IAnalyticsHandler<Teams::Gifting::IHelpProvidedAnalyticsEvent>,
      public IAnalyticsHandler<Teams::Gifting::IRequestClaimedAnalyticsEvent>,
      public IAnalyticsHandler<Board::IBubbleActionAnalyticsEvent>,
      public IAnalyticsHandler<UI::IOutOfResourcesPopupAnalyticsEvent>,
      public IAnalyticsHandler<Vault::IVaultAnalyticsEvent>,
      public IAnalyticsHandler<VIP::IVIPPopupUIActionAnalyticsEvent> {
public:
    using Interfaces = Platform::Di::Interfaces<IGoogleAnalyticsController>;
    using Inject = Platform::Di::Inject<IGoogleAnalyticsService>;
    using Parameters = std::vector<Platform::Services::Firebase::Parameter>;

    explicit GoogleAnalyticsController(std::shared_ptr<IGoogleAnalyticsService> service);

    void SetUserId(const std::string& userId) override;
    void RegisterCustomDefinitionBuilder(const IGoogleCustomDefinitionBuilder& builder) override;
    void UnregisterCustomDefinitionBuilder(const IGoogleCustomDefinitionBuilder& builder) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name,
                         const Tarnwick::Common::Option<std::string>& value) override;

    void HandleEvent(const Board::IBoardAreaUnlockableAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Board::IBoardAreaUnlockedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const IPlayerLevelUpAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::Tasks::ITaskStartedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::Tasks::ITaskCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(
        const Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::Tasks::IShipmentDeliveryStartedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::PromptTutorial::ITutorialStartedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(
        const Gameplay::PromptTutorial::ITutorialStepCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(
        const Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Conversation::ICutsceneStartedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Conversation::ICutsceneStepCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Conversation::ICutsceneCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Transaction::ITransactionEvent& analyticsEvent) override;
    void HandleEvent(const OnlinePlay::IOnlinePlayLoginAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Items::IBackPackActionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::Tasks::IShipmentsUnlockedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const IPlayerNameChangedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Advertisement::IAdOnPaidAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Advertisement::IAdStartWatchAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const UI::IUIActionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Items::IItemStarLevelFeatureUnlockedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Teams::ITeamsAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Shop::IShopUIActionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Shop::IProductUIActionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Shop::IPurchaseActionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Board::IBoardDataAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Teams::Gifting::IRequestSendAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Teams::Gifting::IRequestCancelledAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Teams::Gifting::IHelpProvidedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Teams::Gifting::IRequestClaimedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Board::IBubbleActionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const UI::IOutOfResourcesPopupAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Vault::IVaultAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const VIP::IVIPPopupUIActionAnalyticsEvent& analyticsEvent) override;

    // The event's own parameters followed by every registered builder's, in registration order.
    [[nodiscard]] Parameters CreateParameterList(Parameters parameters) const;

private:
    void Send(const std::string& name, Parameters parameters, bool withCustomDefinitions);

    std::shared_ptr<IGoogleAnalyticsService> service_;
    // Not owned: each builder unregisters before it goes.
    std::vector<const IGoogleCustomDefinitionBuilder*> customDefinitionBuilders_;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Google
