/*
 * Turns bubble creation, expiry and collection into analytics signals. The three public senders
 * differ only in the action word and the source, and all of them go through Send, which adds the
 * category and the item's identifier. Only a collected bubble passes a source, taken from how it
 * was popped.
 */
#include "Quillmoor/Board/BubbleAnalyticsController.h"

#include <utility>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Board/BubbleActionAnalyticsEvent.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"

namespace Tarnwick::Quillmoor::Board {

BubbleAnalyticsController::BubbleAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController)
    : analyticsController(std::move(analyticsController)) {}

// An item without a variables record falls into the general "Bubble" category, as does one whose
// record holds a reason other than CreatorRandomBubble.
std::string BubbleAnalyticsController::GetCategoryName(const Gameplay::Data::ItemData& itemData) {
    const auto& record = itemData.itemDataVariables;
    return record && record->bubbleReason == BubbleReason::CreatorRandomBubble ? "Creator Bubble" : "Bubble";
}

std::string BubbleAnalyticsController::GetSourceName(BubblePopType bubblePopType) {
    switch (bubblePopType) {
        case BubblePopType::Ads:
            return "Ads";
        case BubblePopType::Gems:
            return "Gems";
    }
    return "";
}

void BubbleAnalyticsController::Send(const Gameplay::Data::ItemData& itemData, const char* action,
                                     Tarnwick::Common::Option<std::string> source) {
    // With no analytics controller the event is dropped silently, so gameplay callers need no
    // check of their own.
    if (!analyticsController) {
        return;
    }
    // The interface is named as the signal type, so the signal isn't typed by the concrete event
    // class. The event is built as const and shared, leaving receivers nothing to change.
    analyticsController->HandleSignal<IBubbleActionAnalyticsEvent>(
        std::make_shared<const BubbleActionAnalyticsEvent>(GetCategoryName(itemData), action,
                                                           itemData.Identifier, std::move(source)));
}

void BubbleAnalyticsController::SendBubbleCreated(const Gameplay::Data::ItemData& itemData) {
    Send(itemData, "created", {});
}

void BubbleAnalyticsController::SendBubbleExpired(const Gameplay::Data::ItemData& itemData) {
    Send(itemData, "expired", {});
}

void BubbleAnalyticsController::SendBubbleCollected(const Gameplay::Data::ItemData& itemData,
                                                    BubblePopType bubblePopType) {
    Send(itemData, "collected", GetSourceName(bubblePopType));
}

}  // namespace Tarnwick::Quillmoor::Board
