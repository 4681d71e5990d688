/*
 * Translates the game's analytics events into named events with attributes for the live-ops
 * service. Each HandleEvent overload reads one event interface, builds a list of key and value
 * pairs and passes it to the local Send helper, which hands it to the shared service without a
 * callback. The controller keeps no state between events, so an overload depends on nothing but
 * its argument. The attribute keys are literals here, while the event names come from
 * AnalyticEventNames.
 */
#include "Quillmoor/Analytics/UserWise/UserWiseAnalyticsController.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Services/Ads/PrecisionType.h"
#include "Quillmoor/Advertisement/IAdOnPaidAnalyticsEvent.h"
#include "Quillmoor/Advertisement/IAdStartWatchAnalyticsEvent.h"
#include "Quillmoor/Analytics/AnalyticEventNames.h"
#include "Quillmoor/Analytics/AnalyticsText.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Analytics/IPlayerNameChangedAnalyticsEvent.h"
#include "Quillmoor/Analytics/UserWise/UserWiseAnalyticsService.h"
#include "Quillmoor/Board/IBoardAreaUnlockableAnalyticsEvent.h"
#include "Quillmoor/Board/IBoardAreaUnlockedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneCompletedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneStartedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneStepCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStepCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentsUnlockedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskVisualProgressionTappedAnalyticsEvent.h"
#include "Quillmoor/Items/IBackPackActionAnalyticsEvent.h"
#include "Quillmoor/Items/IItemStarLevelFeatureUnlockedAnalyticsEvent.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/UI/Core/IUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Analytics::UserWise {

namespace {

using EventData = Quillmoor::UserWise::IUserWiseController::EventData;
using Value = Platform::Services::LiveOps::AttributeValue;

// The ad type reported for a started ad; the event itself is not asked for one.
constexpr const char* kRewardedVideo = "rewarded_video";

// Builds the attributes shared by the three task events, so that they stay comparable. The task
// name is lower-cased, so "FixBridge" and "fixbridge" are reported as the same task.
EventData TaskData(int32_t level, const std::string& taskName) {
    return {{"level", level}, {"task_name", ToLowerInvariant(taskName)}};
}

// The outcome of an event changes nothing in the game, so no callback waits for it.
void Send(const UserWiseAnalyticsService& service, const char* eventName, EventData data) {
    // The attributes are moved on rather than copied, and the empty braces stand for no callback.
    service.SendEvent(eventName, std::move(data), {});
}

}  // namespace

UserWiseAnalyticsController::UserWiseAnalyticsController(std::shared_ptr<UserWiseAnalyticsService> service)
    : service_(std::move(service)) {
    // Checks the member, since the parameter has been moved from. Every handler dereferences the
    // service without a further test.
    if (!service_) {
        throw std::invalid_argument("UserWiseAnalyticsController needs its service");
    }
}

// Sends the level just reached as the only attribute.
void UserWiseAnalyticsController::HandleEvent(const IPlayerLevelUpAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::PLAYER_LEVEL_REACHED, {{"level", analyticsEvent.Level()}});
}

// Uses the same attributes as the completed event, so a start and its completion can be matched by
// level and task name.
void UserWiseAnalyticsController::HandleEvent(
    const Gameplay::Tasks::ITaskStartedAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::TASK_STARTED,
         TaskData(analyticsEvent.Level(), analyticsEvent.TaskName()));
}

// Goes through TaskData as the start does; building the name separately here could break the match
// between the two.
void UserWiseAnalyticsController::HandleEvent(
    const Gameplay::Tasks::ITaskCompletedAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::TASK_COMPLETED,
         TaskData(analyticsEvent.Level(), analyticsEvent.TaskName()));
}

// Reports a tap on a task's visual progression with the same level and lower-cased name as the
// other task events.
void UserWiseAnalyticsController::HandleEvent(
    const Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::TASK_VISUAL_PROGRESSION_TAPPED,
         TaskData(analyticsEvent.Level(), analyticsEvent.TaskName()));
}

// Reports that an area can be unlocked, as distinct from the event below, which reports that it
// has been. Both carry just the level, so the event name alone tells them apart.
void UserWiseAnalyticsController::HandleEvent(
    const Board::IBoardAreaUnlockableAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::BOARD_AREA_UNLOCKABLE, {{"level", analyticsEvent.Level()}});
}

void UserWiseAnalyticsController::HandleEvent(const Board::IBoardAreaUnlockedAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::BOARD_AREA_UNLOCKED, {{"level", analyticsEvent.Level()}});
}

// The tutorial id is sent unchanged and is repeated on the step and completion events, which ties
// the three together.
void UserWiseAnalyticsController::HandleEvent(
    const Gameplay::PromptTutorial::ITutorialStartedAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::TUTORIAL_BEGIN, {{"tutorial_id", analyticsEvent.TutorialID()}});
}

// Sends both the index and the description of the step, so a step can be identified by position or
// by text.
void UserWiseAnalyticsController::HandleEvent(
    const Gameplay::PromptTutorial::ITutorialStepCompletedAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::TUTORIAL_STEP_COMPLETED,
         {{"tutorial_id", analyticsEvent.TutorialID()},
          {"step_index", analyticsEvent.StepIndex()},
          {"description", analyticsEvent.Description()}});
}

void UserWiseAnalyticsController::HandleEvent(
    const Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::TUTORIAL_COMPLETE, {{"tutorial_id", analyticsEvent.TutorialID()}});
}

// The cut-scene id plays the same part as the tutorial id: it links the start, the steps and the
// completion.
void UserWiseAnalyticsController::HandleEvent(
    const Conversation::ICutsceneStartedAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::CUTSCENE_STARTED, {{"cutscene_id", analyticsEvent.CutsceneID()}});
}

// Besides the step's index and name, this adds the path reported by the event, which the start and
// completion events do not carry.
void UserWiseAnalyticsController::HandleEvent(
    const Conversation::ICutsceneStepCompletedAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::CUTSCENE_STEP_COMPLETED,
         {{"cutscene_id", analyticsEvent.CutsceneID()},
          {"step_index", analyticsEvent.StepIndex()},
          {"step_name", analyticsEvent.StepName()},
          {"path", analyticsEvent.Path()}});
}

void UserWiseAnalyticsController::HandleEvent(
    const Conversation::ICutsceneCompletedAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::CUTSCENE_COMPLETED, {{"cutscene_id", analyticsEvent.CutsceneID()}});
}

// Flattens a transaction into one economy event. Product and payment details are both optional,
// and so is the id within the product, but the same seven keys are sent in every case. A missing
// text becomes an empty Value and a missing amount becomes 0. For example, a product with Amount 3
// and no id gives an empty product_id and quantity 3, while no product at all gives an empty
// product_id and quantity 0.
void UserWiseAnalyticsController::HandleEvent(const Transaction::ITransactionEvent& analyticsEvent) {
    const auto& product = analyticsEvent.ProductDetails();
    // Two levels of Match: the outer one handles a transaction without a product, the inner one a
    // product without an id. Both end in the same empty Value, so the receiver cannot tell these
    // cases apart by product_id.
    Value productId = product.Match(
        [](const Transaction::TransactionProductDetails& details) {
            return details.ProductId.Match([](const std::string& id) { return Value(id); },
                                           [] { return Value(); });
        },
        [] { return Value(); });
    // Read separately from the id, so a product that lacks an id still reports its amount.
    const int32_t quantity =
        product.Match([](const Transaction::TransactionProductDetails& details) { return details.Amount; },
                      [] { return int32_t{0}; });
    // The code comes from the payment details and is empty without them; currency_type and
    // currency_amount below come from the transaction itself and are sent either way.
    Value currencyCode = analyticsEvent.PaymentDetails().Match(
        [](const Transaction::TransactionPaymentDetails& payment) { return Value(payment.CurrencyCode); },
        [] { return Value(); });
    Send(*service_, AnalyticEventNames::ECONOMY_ACTION,
         {{"event_name", analyticsEvent.EventName()},
          {"user_action", analyticsEvent.UserAction()},
          {"product_id", std::move(productId)},
          {"quantity", quantity},
          {"currency_type", analyticsEvent.CurrencyType()},
          {"currency_amount", analyticsEvent.CurrencyAmount()},
          {"currency_code", std::move(currencyCode)}});
}

// Passes on the action's name and the item concerned; the id is sent as the event gives it.
void UserWiseAnalyticsController::HandleEvent(const Items::IBackPackActionAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::BACKPACK_ACTION_EVENT,
         {{"event_name", analyticsEvent.EventName()}, {"item_id", analyticsEvent.ItemId()}});
}

// The event is a bare signal: its arrival is the whole message, so the parameter stays unnamed and
// nothing is read from it.
void UserWiseAnalyticsController::HandleEvent(
    const Gameplay::Tasks::IShipmentsUnlockedAnalyticsEvent& /*analyticsEvent*/) {
    // The unlock is reported as an achievement with a fixed id. The receiver distinguishes
    // achievements by this text, so its spelling and capital letter matter.
    Send(*service_, AnalyticEventNames::UNLOCK_ACHIEVEMENT, {{"achievement_id", std::string("Shipments")}});
}

// Sends the new name exactly as the event holds it, without the lower-casing that task names get.
void UserWiseAnalyticsController::HandleEvent(const IPlayerNameChangedAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::NAME_CHANGED_EVENT, {{"name", analyticsEvent.NewName()}});
}

// Reports the start of watching an ad as an impression, and labels each one as a rewarded video.
void UserWiseAnalyticsController::HandleEvent(
    const Advertisement::IAdStartWatchAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::AD_IMPRESSION,
         {{"ad_type", std::string(kRewardedVideo)},
          {"placement", analyticsEvent.PlacementId()},
          {"ad_network", analyticsEvent.AdNetworkId()}});
}

// Reports what an ad paid. The precision is sent by name rather than by number, and the placement
// and network use the same keys as the impression above, so the two events can be compared.
void UserWiseAnalyticsController::HandleEvent(const Advertisement::IAdOnPaidAnalyticsEvent& analyticsEvent) {
    const auto& value = analyticsEvent.AdValue();
    // The value goes as text: the service's integers are 32 bits wide.
    Send(*service_, AnalyticEventNames::AD_ON_PAID,
         {{"currency", value.CurrencyCode},
          {"precision", std::string(Platform::Services::Ads::PrecisionTypeName(value.Precision))},
          {"value", std::to_string(value.Value)},
          {"ad_network", analyticsEvent.AdNetworkId()},
          {"placement", analyticsEvent.PlacementId()}});
}

// Forwards the three texts of a UI action unchanged; what was opened or pressed is told by these
// attributes, not by the event name sent to the service.
void UserWiseAnalyticsController::HandleEvent(const UI::IUIActionAnalyticsEvent& analyticsEvent) {
    Send(*service_, AnalyticEventNames::UI_ACTION,
         {{"event_name", analyticsEvent.EventName()},
          {"category", analyticsEvent.Category()},
          {"action", analyticsEvent.Action()}});
}

// Also a bare signal, but unlike the shipments event it needs no id, because it has an event name
// of its own.
void UserWiseAnalyticsController::HandleEvent(
    const Items::IItemStarLevelFeatureUnlockedAnalyticsEvent& /*analyticsEvent*/) {
    // The empty braces are an empty attribute list, so the event name is all that is sent.
    Send(*service_, AnalyticEventNames::ITEM_STAR_LEVEL_UNLOCKED_EVENT, {});
}

}  // namespace Tarnwick::Quillmoor::Analytics::UserWise
