/*
 * Translates game events into events of the attribution SDK. Each HandleEvent overload picks the
 * event name and its values, and SendEvent passes them on. Nothing is remembered between calls, so
 * an event raised twice is sent twice.
 */
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerAnalyticsController.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "Platform/Services/Attribution/IAttributionSdk.h"
#include "Quillmoor/Advertisement/IAdImpressionMilestoneEvent.h"
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerCustomEventNames.h"
#include "Quillmoor/Analytics/IDailyPlaytimeAnalyticsEvent.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Analytics/IRetentionAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/IDailyTaskCompletionAnalyticsEvent.h"
#include "Quillmoor/IAP/IIAPSuccessAnalyticsEvent.h"
#include "Quillmoor/Shop/IShopUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

namespace {
// The one shop action that is forwarded.
constexpr const char* kShopOpened = "open";
}  // namespace

AppsFlyerAnalyticsController::AppsFlyerAnalyticsController(
    std::shared_ptr<Platform::Services::Attribution::IAttributionSdk> sdk)
    : sdk_(std::move(sdk)) {
    // Rejected here because SendEvent uses the SDK without a check.
    if (!sdk_) {
        throw std::invalid_argument("AppsFlyerAnalyticsController needs the attribution SDK");
    }
}

void AppsFlyerAnalyticsController::SendEvent(const std::string& eventName,
                                             const std::map<std::string, std::string>& values) const {
    sdk_->SendEvent(eventName, values);
}

void AppsFlyerAnalyticsController::HandleEvent(
    const Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent& /*analyticsEvent*/) {
    SendEvent("af_tutorial_completion");
}

// Level 7 is sent as af_level = "7".
void AppsFlyerAnalyticsController::HandleEvent(const IPlayerLevelUpAnalyticsEvent& analyticsEvent) {
    SendEvent("af_level_achieved", {{"af_level", std::to_string(analyticsEvent.Level())}});
}

void AppsFlyerAnalyticsController::HandleEvent(
    const Gameplay::Tasks::IDailyTaskCompletionAnalyticsEvent& analyticsEvent) {
    SendEvent(AppsFlyerCustomEventNames::DAILY_TASK_COMPLETED, {{"Id", analyticsEvent.ID()}});
}

// A float price of 4.99 is sent as "4.99", where std::to_string would give "4.990000".
void AppsFlyerAnalyticsController::HandleEvent(const IAP::IIAPSuccessAnalyticsEvent& analyticsEvent) {
    // fmt writes the shortest text that reads back as the same float, with a point whatever the locale.
    SendEvent("iap_internal",
              {{"purchase_nominal_value_usd", fmt::format("{}", analyticsEvent.PurchaseNominalValueUSD())}});
}

// The count is part of the event name and no values are sent: 10 impressions give
// "ad_impressions_10". Each milestone is therefore an event of its own for the service.
void AppsFlyerAnalyticsController::HandleEvent(
    const Advertisement::IAdImpressionMilestoneEvent& analyticsEvent) {
    SendEvent("ad_impressions_" + std::to_string(analyticsEvent.ImpressionCount()));
}

// Any other shop action is left out on purpose of this mapping and sends nothing.
void AppsFlyerAnalyticsController::HandleEvent(const Shop::IShopUIActionAnalyticsEvent& analyticsEvent) {
    if (analyticsEvent.Action() == kShopOpened) {
        SendEvent("shop_ui_open");
    }
}

// The day goes into the name too, so day 7 gives "retained_d7".
void AppsFlyerAnalyticsController::HandleEvent(const IRetentionAnalyticsEvent& analyticsEvent) {
    SendEvent("retained_d" + std::to_string(analyticsEvent.Day()));
}

// 30 minutes give "time_spent_30"; the number is used as it comes, with no rounding to a step.
void AppsFlyerAnalyticsController::HandleEvent(const IDailyPlaytimeAnalyticsEvent& analyticsEvent) {
    SendEvent("time_spent_" + std::to_string(analyticsEvent.Minutes()));
}

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
