/*
 * Turns each game event into a named custom event with a list of keyed values and passes it to
 * EngineAnalytics. The typed methods go through the local Send helper with names from
 * AnalyticEventNames, while SendEvent lets a caller choose both name and values. Transactions need
 * more work: their optional records are first written as JSON text. Nothing is stored between
 * calls, and the result of sending is dropped.
 */
#include "Quillmoor/Analytics/Engine/EngineAnalyticsService.h"

#include <nlohmann/json.hpp>

#include "Quillmoor/Analytics/AnalyticEventNames.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"

namespace Tarnwick::Quillmoor::Analytics::Engine {

namespace {

using Platform::Services::Analytics::EngineAnalytics;
using Value = EngineAnalytics::Value;

// The braced lists at the call sites build a temporary Values that lives until this call returns.
void Send(const char* eventName, const EngineAnalytics::Values& values) {
    // The facility's answer tells nothing the game acts on.
    static_cast<void>(EngineAnalytics::CustomEvent(eventName, values));
}

// An absent text becomes a default Value rather than an empty string, so a missing product id
// stays distinct from an empty one.
Value TextOrNull(const Tarnwick::Common::Option<std::string>& text) {
    return text.Match([](const std::string& value) { return Value(value); }, [] { return Value(); });
}

// The record as the JSON serializer writes it, or the literal null.
std::string ProductDetailsJson(
    const Tarnwick::Common::Option<Transaction::TransactionProductDetails>& details) {
    return details.Match(
        [](const Transaction::TransactionProductDetails& product) {
            // ordered_json keeps the order of insertion; the plain json type sorts its keys and
            // would put Amount before ProductId.
            nlohmann::ordered_json json;
            // The key is written even when the id is absent: an id of "gems" gives
            // "ProductId":"gems", no id gives "ProductId":null. Readers can therefore count on
            // both keys.
            json["ProductId"] =
                product.ProductId.Match([](const std::string& id) { return nlohmann::ordered_json(id); },
                                        [] { return nlohmann::ordered_json(nullptr); });
            json["Amount"] = product.Amount;
            // Throws if the id is not valid UTF-8, which is how dump() treats bad text by default.
            return json.dump();
        },
        [] { return std::string("null"); });
}

// Works like ProductDetailsJson, with the currency code first and then the amount. The code is not
// optional here, so it is written directly.
std::string PaymentDetailsJson(
    const Tarnwick::Common::Option<Transaction::TransactionPaymentDetails>& details) {
    return details.Match(
        [](const Transaction::TransactionPaymentDetails& payment) {
            nlohmann::ordered_json json;
            // Inserted first so that it comes first in the text; this order is part of what is
            // sent.
            json["CurrencyCode"] = payment.CurrencyCode;
            json["Amount"] = payment.Amount;
            return json.dump();
        },
        [] { return std::string("null"); });
}

}  // namespace

void EngineAnalyticsService::SendBoardAreaUnlockableEvent(int32_t level) const {
    Send(AnalyticEventNames::BOARD_AREA_UNLOCKABLE, {{"level", level}});
}

void EngineAnalyticsService::SendBoardAreaUnlockedEvent(int32_t level) const {
    Send(AnalyticEventNames::BOARD_AREA_UNLOCKED, {{"level", level}});
}

// Sent under the name for a level reached, with the level as its only value.
void EngineAnalyticsService::SendPlayerLevelUpEvent(int32_t level) const {
    Send(AnalyticEventNames::PLAYER_LEVEL_REACHED, {{"level", level}});
}

// The name is sent as received; any lowering is up to the caller, as EngineAnalyticsController
// does.
void EngineAnalyticsService::SendTaskStartedEvent(const std::string& taskName, int32_t level) const {
    Send(AnalyticEventNames::TASK_STARTED, {{"level", level}, {"task_name", taskName}});
}

void EngineAnalyticsService::SendTaskCompletedEvent(const std::string& taskName, int32_t level) const {
    Send(AnalyticEventNames::TASK_COMPLETED, {{"level", level}, {"task_name", taskName}});
}

// The name comes before the level here, the reverse of the other task events.
void EngineAnalyticsService::SendTaskVisualProgressionTappedEvent(const std::string& taskName,
                                                                  int32_t level) const {
    Send(AnalyticEventNames::TASK_VISUAL_PROGRESSION_TAPPED, {{"task_name", taskName}, {"level", level}});
}

// Has the same keys and order as the started and completed events, so only the event name
// separates them.
void EngineAnalyticsService::HandleTimeTaskDeliveryStartedEvent(const std::string& taskName,
                                                                int32_t level) const {
    Send(AnalyticEventNames::TIMETASK_DELIVERY_STARTED, {{"level", level}, {"task_name", taskName}});
}

void EngineAnalyticsService::SendTutorialStartedEvent(const std::string& tutorialId) const {
    Send(AnalyticEventNames::TUTORIAL_STARTED, {{"tutorial_id", tutorialId}});
}

// The index goes out unchanged, with no shift between counting from zero and from one.
void EngineAnalyticsService::SendTutorialStepCompletedEvent(const std::string& tutorialId, int32_t stepIndex,
                                                            const std::string& description) const {
    Send(AnalyticEventNames::TUTORIAL_STEP_COMPLETED,
         {{"tutorial_id", tutorialId}, {"step_index", stepIndex}, {"description", description}});
}

void EngineAnalyticsService::SendTutorialCompletedEvent(const std::string& tutorialId) const {
    Send(AnalyticEventNames::TUTORIAL_COMPLETED, {{"tutorial_id", tutorialId}});
}

void EngineAnalyticsService::SendCutsceneStartedEvent(const std::string& cutsceneId) const {
    Send(AnalyticEventNames::CUTSCENE_STARTED, {{"cutscene_id", cutsceneId}});
}

void EngineAnalyticsService::SendCutsceneStepCompletedEvent(const std::string& cutsceneId, int32_t stepIndex,
                                                            const std::string& stepName,
                                                            const std::string& path) const {
    Send(AnalyticEventNames::CUTSCENE_STEP_COMPLETED,
         {{"cutscene_id", cutsceneId}, {"step_index", stepIndex}, {"step_name", stepName}, {"path", path}});
}

void EngineAnalyticsService::SendCutsceneCompletedEvent(const std::string& cutsceneId) const {
    Send(AnalyticEventNames::CUTSCENE_COMPLETED, {{"cutscene_id", cutsceneId}});
}

// Flattens a transaction into seven values. The product id and the two records may be missing, but
// their keys are still sent, so each economy event has the same set of keys.
void EngineAnalyticsService::HandleTransactionEvent(
    const Transaction::ITransactionEvent& transactionEvent) const {
    // Absence looks different by key: product gets an empty Value, while product_details and
    // payment_details get the four-character text "null". The records travel as JSON strings, not
    // as nested values, so a reader has to parse them.
    Send(AnalyticEventNames::ECONOMY_ACTION,
         {{"event_name", transactionEvent.EventName()},
          {"user_action", transactionEvent.UserAction()},
          {"product", TextOrNull(transactionEvent.ProductId())},
          {"product_details", ProductDetailsJson(transactionEvent.ProductDetails())},
          {"currency_type", transactionEvent.CurrencyType()},
          {"currency_amount", transactionEvent.CurrencyAmount()},
          {"payment_details", PaymentDetailsJson(transactionEvent.PaymentDetails())}});
}

// Neither the name nor the values are checked or changed here. It calls the facility directly
// because Send takes the name as a C string.
void EngineAnalyticsService::SendEvent(const std::string& eventName,
                                       const EngineAnalytics::Values& values) const {
    static_cast<void>(EngineAnalytics::CustomEvent(eventName, values));
}

}  // namespace Tarnwick::Quillmoor::Analytics::Engine
