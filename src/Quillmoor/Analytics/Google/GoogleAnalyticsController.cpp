/*
 * Translates the game's analytics events into named events with ordered parameter lists and sends
 * them through IGoogleAnalyticsService. Each HandleEvent overload reads its event, builds the list
 * and calls Send once. Send either passes the list on as it is or first lets CreateParameterList
 * append the definitions of the registered builders, which describe the player's state. Builders
 * are kept as plain pointers, so they must be registered before the events they should enrich and
 * unregistered before they are destroyed. User id, user properties and the collection switch go
 * straight to the service.
 */
#include "Quillmoor/Analytics/Google/GoogleAnalyticsController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Platform/Json/JsonValue.h"
#include "Platform/Services/Ads/PrecisionType.h"
#include "Quillmoor/Advertisement/IAdOnPaidAnalyticsEvent.h"
#include "Quillmoor/Advertisement/IAdStartWatchAnalyticsEvent.h"
#include "Quillmoor/Analytics/AnalyticEventNames.h"
#include "Quillmoor/Analytics/AnalyticsText.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsService.h"
#include "Quillmoor/Analytics/Google/IGoogleCustomDefinitionBuilder.h"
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
#include "Quillmoor/Teams/Gifting/TeamsGiftingAnalyticsParameters.h"
#include "Quillmoor/Teams/ITeamsAnalyticsEvent.h"
#include "Quillmoor/Teams/TeamsAnalyticsParameters.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/UI/Core/IUIActionAnalyticsEvent.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsEvent.h"
#include "Quillmoor/VIP/IVIPPopupUIActionAnalyticsEvent.h"
#include "Quillmoor/Vault/IVaultAnalyticsEvent.h"
#include "Quillmoor/Vault/IVaultConfig.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

namespace {

using Platform::Services::Firebase::Parameter;
using Parameters = GoogleAnalyticsController::Parameters;

// Passed as the last argument of Send, so that a call shows whether the builders' definitions are
// appended.
constexpr bool kWithCustomDefinitions = true;
// The event goes out with just the parameters its handler lists, and the builders are not asked.
constexpr bool kOwnOnly = false;

// Widens to the integer type that parameters hold, the same one FromObject uses for whole numbers.
// The braces make the compiler reject a narrowing conversion.
int64_t Int(int32_t value) {
    return int64_t{value};
}

// Widening is exact but shows the float's own rounding: 0.1f arrives as about 0.100000001, while
// 0.5f stays 0.5.
double Float(float value) {
    return double{value};
}

// Booleans are sent as these capitalised texts, both by the handlers and by FromObject; reports
// that filter on them depend on the spelling.
std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// "garden_3" for the task Garden at level 3.
std::string TaskId(const std::string& taskName, int32_t level) {
    return ToLowerInvariant(taskName + "_" + std::to_string(level));
}

// Garden at level 3 gives task_name "garden", level 3 and task_id "garden_3". The started,
// completed and tapped events share this, so their rows can be matched by task_id.
Parameters TaskParameters(const std::string& taskName, int32_t level) {
    return {{"task_name", ToLowerInvariant(taskName)},
            {"level", Int(level)},
            {"task_id", TaskId(taskName, level)}};
}

// An event's parameter object as the landed events build it: texts, integers, floats and booleans, in
// its order.
Parameters FromObject(const Platform::Json::JsonValue& object) {
    Parameters parameters;
    // A value that fits none of the branches, such as null, an array or a nested object, is left
    // out without an error. {"a": 1, "b": null} therefore gives a single parameter.
    for (const auto& [name, value] : object.items()) {
        if (value.is_string()) {
            parameters.emplace_back(name, value.get<std::string>());
        } else if (value.is_boolean()) {
            parameters.emplace_back(name, TrueOrFalse(value.get<bool>()));
        } else if (value.is_number_integer()) {
            // Must stay ahead of the is_number test, which is true for integers as well; the other
            // way round, 3 would be sent as the double 3.0.
            parameters.emplace_back(name, value.get<int64_t>());
        } else if (value.is_number()) {
            parameters.emplace_back(name, value.get<double>());
        }
    }
    return parameters;
}

// Keeps the parameter in the list even when there is no text, with std::monostate as its value.
// Use it where the event should have the same parameters each time; AddWhenPresent leaves the
// parameter out instead.
Parameter TextOrNone(const char* name, const Tarnwick::Common::Option<std::string>& value) {
    return value.Match([name](const std::string& text) { return Parameter(name, text); },
                       [name] { return Parameter(name, std::monostate{}); });
}

// Appends at the end, so the call's place in a handler decides the parameter's position. When the
// option is empty, the list stays as it was.
void AddWhenPresent(Parameters& parameters, const char* name,
                    const Tarnwick::Common::Option<std::string>& value) {
    value.MatchSome([&](const std::string& text) { parameters.emplace_back(name, text); });
}

}  // namespace

GoogleAnalyticsController::GoogleAnalyticsController(std::shared_ptr<IGoogleAnalyticsService> service)
    : service_(std::move(service)) {
    // The argument is empty after the move, so the member is what has to be tested. The other
    // methods use it unchecked.
    if (!service_) {
        throw std::invalid_argument("GoogleAnalyticsController needs its service");
    }
}

void GoogleAnalyticsController::SetUserId(const std::string& userId) {
    service_->SetUserId(userId);
}

void GoogleAnalyticsController::RegisterCustomDefinitionBuilder(
    const IGoogleCustomDefinitionBuilder& builder) {
    // Only the address is stored, so the builder must stay alive until it is unregistered. There
    // is no check for duplicates: a builder registered twice is asked twice, and its definitions
    // appear twice in the event.
    customDefinitionBuilders_.push_back(&builder);
}

void GoogleAnalyticsController::UnregisterCustomDefinitionBuilder(
    const IGoogleCustomDefinitionBuilder& builder) {
    // Compares addresses and removes all matches, so one call undoes repeated registrations of the
    // same builder. A builder that is not in the list changes nothing.
    std::erase(customDefinitionBuilders_, &builder);
}

void GoogleAnalyticsController::SetAnalyticsCollectionEnabled(bool enabled) {
    service_->SetAnalyticsCollectionEnabled(enabled);
}

// An empty option is handed on as it is rather than being turned into an empty text.
void GoogleAnalyticsController::SetUserProperty(const std::string& name,
                                                const Tarnwick::Common::Option<std::string>& value) {
    service_->SetUserProperty(name, value);
}

// The event's own parameters come first, followed by each builder's in order of registration. Two
// own parameters and a builder that returns three give a list of five. Names are not compared, so
// a definition that shares a name with an own parameter leaves both in the list.
Parameters GoogleAnalyticsController::CreateParameterList(Parameters parameters) const {
    for (const auto* builder : customDefinitionBuilders_) {
        // Builders are asked anew for each event, so the values are those at the time of sending.
        // A builder must not register or unregister one from inside this call, since that would
        // change the vector while the loop walks it. The result is kept in a local so that its
        // elements can be moved out.
        auto definitions = builder->BuildCustomDefinitions();
        parameters.insert(parameters.end(), std::make_move_iterator(definitions.begin()),
                          std::make_move_iterator(definitions.end()));
    }
    return parameters;
}

void GoogleAnalyticsController::Send(const std::string& name, Parameters parameters,
                                     bool withCustomDefinitions) {
    // Only the chosen branch runs, so the list is moved from only when definitions are added. In
    // the other branch it is copied, as both branches have to yield one value of the same type.
    service_->SendEvent(name,
                        withCustomDefinitions ? CreateParameterList(std::move(parameters)) : parameters);
}

void GoogleAnalyticsController::HandleEvent(const Board::IBoardAreaUnlockableAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::BOARD_AREA_UNLOCKABLE, {{"level", Int(analyticsEvent.Level())}},
         kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(const Board::IBoardAreaUnlockedAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::BOARD_AREA_UNLOCKED, {{"level", Int(analyticsEvent.Level())}},
         kWithCustomDefinitions);
}

// The level reached is sent as "level"; the "player_level" definition, if a builder supplies it,
// is a separate parameter.
void GoogleAnalyticsController::HandleEvent(const IPlayerLevelUpAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::PLAYER_LEVEL_REACHED, {{"level", Int(analyticsEvent.Level())}},
         kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(
    const Gameplay::Tasks::ITaskStartedAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::TASK_STARTED, TaskParameters(analyticsEvent.TaskName(), analyticsEvent.Level()),
         kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(
    const Gameplay::Tasks::ITaskCompletedAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::TASK_COMPLETED,
         TaskParameters(analyticsEvent.TaskName(), analyticsEvent.Level()), kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(
    const Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::TASK_VISUAL_PROGRESSION_TAPPED,
         TaskParameters(analyticsEvent.TaskName(), analyticsEvent.Level()), kWithCustomDefinitions);
}

// TaskParameters is not used because it would lower-case the name as well. For Crate at level 2,
// task_name is "Crate" while task_id is "crate_2".
void GoogleAnalyticsController::HandleEvent(
    const Gameplay::Tasks::IShipmentDeliveryStartedAnalyticsEvent& analyticsEvent) {
    // The shipment keeps its name as written; only its id is lower-cased.
    Send(AnalyticEventNames::TIMETASK_DELIVERY_STARTED,
         {{"task_name", analyticsEvent.TaskName()},
          {"level", Int(analyticsEvent.Level())},
          {"task_id", TaskId(analyticsEvent.TaskName(), analyticsEvent.Level())}},
         kWithCustomDefinitions);
}

// The start carries the tutorial's id alone, whereas its steps and its completion also carry the
// player's state.
void GoogleAnalyticsController::HandleEvent(
    const Gameplay::PromptTutorial::ITutorialStartedAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::TUTORIAL_BEGIN, {{"tutorial_id", analyticsEvent.TutorialID()}}, kOwnOnly);
}

void GoogleAnalyticsController::HandleEvent(
    const Gameplay::PromptTutorial::ITutorialStepCompletedAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::TUTORIAL_STEP_COMPLETED,
         {{"tutorial_id", analyticsEvent.TutorialID()},
          {"step_index", Int(analyticsEvent.StepIndex())},
          {"description", analyticsEvent.Description()}},
         kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(
    const Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::TUTORIAL_COMPLETE, {{"tutorial_id", analyticsEvent.TutorialID()}},
         kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(
    const Conversation::ICutsceneStartedAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::CUTSCENE_STARTED, {{"cutscene_id", analyticsEvent.CutsceneID()}}, kOwnOnly);
}

// Like the start of a cutscene, a step goes out without the player's state; only the completion
// below adds it.
void GoogleAnalyticsController::HandleEvent(
    const Conversation::ICutsceneStepCompletedAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::CUTSCENE_STEP_COMPLETED,
         {{"cutscene_id", analyticsEvent.CutsceneID()},
          {"step_index", Int(analyticsEvent.StepIndex())},
          {"step_name", analyticsEvent.StepName()},
          {"path", analyticsEvent.Path()}},
         kOwnOnly);
}

void GoogleAnalyticsController::HandleEvent(
    const Conversation::ICutsceneCompletedAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::CUTSCENE_COMPLETED, {{"cutscene_id", analyticsEvent.CutsceneID()}},
         kWithCustomDefinitions);
}

// Sends the same seven own parameters for each transaction. Missing details become an empty value
// or a zero rather than a missing parameter, so that the event keeps one shape.
void GoogleAnalyticsController::HandleEvent(const Transaction::ITransactionEvent& analyticsEvent) {
    const auto& product = analyticsEvent.ProductDetails();
    Parameters parameters{{"event_name", analyticsEvent.EventName()},
                          {"user_action", analyticsEvent.UserAction()}};
    // The id can be absent in two ways: there are no product details, or the details have no
    // ProductId. Both end as product_id with no value.
    parameters.push_back(product.Match(
        [](const Transaction::TransactionProductDetails& details) {
            return TextOrNone("product_id", details.ProductId);
        },
        [] { return Parameter("product_id", std::monostate{}); }));
    // Without product details the quantity is 0. It is written as int64_t so that both lambdas
    // return the same type as Int does.
    parameters.emplace_back("quantity", product.Match(
                                            [](const Transaction::TransactionProductDetails& details) {
                                                return Int(details.Amount);
                                            },
                                            [] { return int64_t{0}; }));
    parameters.emplace_back("currency_type", analyticsEvent.CurrencyType());
    parameters.emplace_back("currency_amount", Float(analyticsEvent.CurrencyAmount()));
    // The code is known only when there are payment details; otherwise the parameter is sent
    // without a value, next to a currency_type that is filled in either way.
    parameters.push_back(analyticsEvent.PaymentDetails().Match(
        [](const Transaction::TransactionPaymentDetails& payment) {
            return Parameter("currency_code", payment.CurrencyCode);
        },
        [] { return Parameter("currency_code", std::monostate{}); }));
    Send(AnalyticEventNames::ECONOMY_ACTION, std::move(parameters), kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(
    const OnlinePlay::IOnlinePlayLoginAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::LOGIN_EVENT, {{"method", analyticsEvent.LoginMethod()}}, kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(const Items::IBackPackActionAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::BACKPACK_ACTION_EVENT,
         {{"event_name", analyticsEvent.EventName()}, {"item_id", analyticsEvent.ItemId()}},
         kWithCustomDefinitions);
}

// The event has no data that is used; its arrival is the achievement, and the id is fixed.
void GoogleAnalyticsController::HandleEvent(
    const Gameplay::Tasks::IShipmentsUnlockedAnalyticsEvent& /*analyticsEvent*/) {
    Send(AnalyticEventNames::UNLOCK_ACHIEVEMENT, {{"achievement_id", "Shipments"}}, kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(const IPlayerNameChangedAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::NAME_CHANGED_EVENT, {{"name", analyticsEvent.NewName()}}, kOwnOnly);
}

void GoogleAnalyticsController::HandleEvent(const Advertisement::IAdOnPaidAnalyticsEvent& analyticsEvent) {
    const auto& value = analyticsEvent.AdValue();
    Send(AnalyticEventNames::AD_ON_PAID,
         {{"currency", value.CurrencyCode},
          {"value", value.Value},
          {"precision", std::string(Platform::Services::Ads::PrecisionTypeName(value.Precision))},
          {"ad_network", analyticsEvent.AdNetworkId()},
          {"placement", analyticsEvent.PlacementId()}},
         kWithCustomDefinitions);
}

// Raised when watching begins, so it counts started ads, not finished ones. The revenue of an ad
// is reported separately, by the handler above.
void GoogleAnalyticsController::HandleEvent(
    const Advertisement::IAdStartWatchAnalyticsEvent& analyticsEvent) {
    Send("ad_impression_manual",
         {{"placement", analyticsEvent.PlacementId()},
          {"ad_type", "rewarded_video"},
          {"ad_network", analyticsEvent.AdNetworkId()}},
         kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(const UI::IUIActionAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::UI_ACTION,
         {{"event_name", analyticsEvent.EventName()},
          {"category", analyticsEvent.Category()},
          {"action", analyticsEvent.Action()}},
         kWithCustomDefinitions);
}

// The empty braces are an empty parameter list: the name alone carries the message.
void GoogleAnalyticsController::HandleEvent(
    const Items::IItemStarLevelFeatureUnlockedAnalyticsEvent& /*analyticsEvent*/) {
    Send(AnalyticEventNames::ITEM_STAR_LEVEL_UNLOCKED_EVENT, {}, kOwnOnly);
}

void GoogleAnalyticsController::HandleEvent(const Teams::ITeamsAnalyticsEvent& analyticsEvent) {
    // Of returns the event's name together with its JSON parameters, so a new kind of team event
    // needs no change here as long as its values are texts, numbers or booleans. FromObject drops
    // other values.
    const auto teams = Teams::TeamsAnalyticsParameters::Of(analyticsEvent);
    Send(teams.EventName, FromObject(teams.Parameters), kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(const Shop::IShopUIActionAnalyticsEvent& analyticsEvent) {
    Parameters parameters{{"context", analyticsEvent.Context()}, {"action", analyticsEvent.Action()}};
    // A shop action without a category is sent with two parameters, one with a category with
    // three.
    AddWhenPresent(parameters, "category", analyticsEvent.Category());
    Send("shop_ui_action", std::move(parameters), kOwnOnly);
}

void GoogleAnalyticsController::HandleEvent(const Shop::IProductUIActionAnalyticsEvent& analyticsEvent) {
    Send("product_ui_action",
         {{"context", analyticsEvent.Context()},
          {"category", analyticsEvent.Category()},
          {"action", analyticsEvent.Action()},
          {"product_id", analyticsEvent.ProductId()}},
         kOwnOnly);
}

void GoogleAnalyticsController::HandleEvent(const Shop::IPurchaseActionAnalyticsEvent& analyticsEvent) {
    Parameters parameters{{"context", analyticsEvent.Context()},
                          {"product_id", analyticsEvent.ProductID()},
                          {"product_value", analyticsEvent.ProductValue()},
                          {"action", analyticsEvent.Action()}};
    // Appended last and only when there is a reason, so a purchase action has four own parameters
    // without it and five with it.
    AddWhenPresent(parameters, "fail_reason", analyticsEvent.FailReason());
    Send("purchase_action", std::move(parameters), kWithCustomDefinitions);
}

// Counts are sent even when they are 0, so an empty board gives eight zeros rather than missing
// parameters.
void GoogleAnalyticsController::HandleEvent(const Board::IBoardDataAnalyticsEvent& analyticsEvent) {
    Send(AnalyticEventNames::BOARD_DATA,
         {{"webbed_items_count", Int(analyticsEvent.WebbedItemsCount())},
          {"star_level_creators_count", Int(analyticsEvent.StarLevelCreatorsCount())},
          {"energy_item_1_count", Int(analyticsEvent.EnergyItem1Count())},
          {"energy_item_2_count", Int(analyticsEvent.EnergyItem2Count())},
          {"energy_item_3_count", Int(analyticsEvent.EnergyItem3Count())},
          {"energy_item_4_count", Int(analyticsEvent.EnergyItem4Count())},
          {"energy_item_5_count", Int(analyticsEvent.EnergyItem5Count())},
          {"energy_chest_count", Int(analyticsEvent.EnergyChestCount())}},
         kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(
    const Teams::Gifting::IRequestSendAnalyticsEvent& analyticsEvent) {
    // The overload of Of is picked by the event's static type. That is why the four gifting
    // handlers have the same body but cannot share one through a common argument type without
    // changing that choice.
    const auto gifting = Teams::Gifting::TeamsGiftingAnalyticsParameters::Of(analyticsEvent);
    Send(gifting.EventName, FromObject(gifting.Parameters), kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(
    const Teams::Gifting::IRequestCancelledAnalyticsEvent& analyticsEvent) {
    const auto gifting = Teams::Gifting::TeamsGiftingAnalyticsParameters::Of(analyticsEvent);
    Send(gifting.EventName, FromObject(gifting.Parameters), kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(
    const Teams::Gifting::IHelpProvidedAnalyticsEvent& analyticsEvent) {
    const auto gifting = Teams::Gifting::TeamsGiftingAnalyticsParameters::Of(analyticsEvent);
    Send(gifting.EventName, FromObject(gifting.Parameters), kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(
    const Teams::Gifting::IRequestClaimedAnalyticsEvent& analyticsEvent) {
    const auto gifting = Teams::Gifting::TeamsGiftingAnalyticsParameters::Of(analyticsEvent);
    Send(gifting.EventName, FromObject(gifting.Parameters), kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(const Board::IBubbleActionAnalyticsEvent& analyticsEvent) {
    Parameters parameters{{"category", analyticsEvent.Category()},
                          {"action", analyticsEvent.Action()},
                          {"product_id", analyticsEvent.ProductID()}};
    // Absent sources are left out, not sent empty, so reports must expect bubble actions without
    // this parameter.
    AddWhenPresent(parameters, "source", analyticsEvent.Source());
    Send("bubble_action", std::move(parameters), kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(const UI::IOutOfResourcesPopupAnalyticsEvent& analyticsEvent) {
    Parameters parameters{{"category", analyticsEvent.Category()}, {"context", analyticsEvent.Context()}};
    // Added right after the context to keep its place in the list, with no value when the popup
    // reports no action. The target at the end is treated differently: it is left out when absent.
    // The event thus has ten own parameters, or eleven with a target.
    parameters.push_back(TextOrNone("action", analyticsEvent.Action()));
    parameters.emplace_back("ad_available", TrueOrFalse(analyticsEvent.IsAdAvailable()));
    parameters.emplace_back("product_available", TrueOrFalse(analyticsEvent.IsProductAvailable()));
    parameters.emplace_back("product_id", analyticsEvent.ProductID());
    parameters.emplace_back("product_currency_type", analyticsEvent.ProductCurrencyType());
    // The cost is a float and is widened to double, while the two amounts below are whole numbers
    // and are sent as integers.
    parameters.emplace_back("product_cost", Float(analyticsEvent.ProductCost()));
    parameters.emplace_back("amount_from_product", Int(analyticsEvent.AmountFromProduct()));
    parameters.emplace_back("amount_from_ad", Int(analyticsEvent.AmountFromAd()));
    AddWhenPresent(parameters, "target", analyticsEvent.Target());
    Send("out_of_resources_popup_ui_action", std::move(parameters), kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(const Vault::IVaultAnalyticsEvent& analyticsEvent) {
    // Both the name and the parameters come from the event itself, so vault events can be added or
    // renamed without touching this handler. Nested or null values in the parameters are dropped
    // by FromObject.
    Send(analyticsEvent.EventID(), FromObject(analyticsEvent.Parameters()), kWithCustomDefinitions);
}

void GoogleAnalyticsController::HandleEvent(const VIP::IVIPPopupUIActionAnalyticsEvent& analyticsEvent) {
    Send("vip_ui_action", {{"context", analyticsEvent.Context()}, {"action", analyticsEvent.Action()}},
         kWithCustomDefinitions);
}

}  // namespace Tarnwick::Quillmoor::Analytics::Google
