/*
 * Turns the game's analytics events into app events of the social network and passes them to
 * FacebookAnalyticsService, which hands them to the SDK. Each HandleEvent overload builds a name,
 * with parameters where it has some, and makes at most one SendEvent call. The user id and the
 * auto-log switch take the same route. The service pointer is the only state, so no event depends
 * on an earlier one.
 */
#include "Quillmoor/Analytics/Facebook/FacebookAnalyticsController.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Advertisement/IAdImpressionMilestoneEvent.h"
#include "Quillmoor/Advertisement/IAdOnPaidAnalyticsEvent.h"
#include "Quillmoor/Advertisement/IAdStartWatchAnalyticsEvent.h"
#include "Quillmoor/Analytics/Facebook/FacebookAnalyticsService.h"
#include "Quillmoor/Analytics/IDailyPlaytimeAnalyticsEvent.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Analytics/IRetentionAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentsUnlockedAnalyticsEvent.h"
#include "Quillmoor/IAP/IIAPSuccessAnalyticsEvent.h"
#include "Quillmoor/Shop/IShopUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Analytics::Facebook {

namespace {
// Compared with the event's Action() in the shop handler, so it must match the text the shop sends
// exactly, case included.
constexpr const char* kShopOpened = "open";
constexpr const char* kRewardedVideo = "rewarded_video";
}  // namespace

FacebookAnalyticsController::FacebookAnalyticsController(
    std::shared_ptr<FacebookAnalyticsService> analyticsService)
    : analyticsService_(std::move(analyticsService)) {
    // The check reads the member because the argument has been moved from and is empty by now.
    // Failing here lets the other methods use the pointer without a test.
    if (!analyticsService_) {
        throw std::invalid_argument("FacebookAnalyticsController needs its service");
    }
}

void FacebookAnalyticsController::SetAnalyticsUserID(const std::string& userId) {
    analyticsService_->SetUserID(userId);
}

void FacebookAnalyticsController::SetAutoLogAppEventEnabled(bool enabled) {
    analyticsService_->SetAutoLogAppEventsEnabled(enabled);
}

void FacebookAnalyticsController::HandleEvent(
    const Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent& analyticsEvent) {
    analyticsService_->SendEvent("fb_mobile_tutorial_completion",
                                 FacebookAnalyticsService::Parameters{
                                     {"fb_content_id", analyticsEvent.TutorialID()}, {"fb_success", true}});
}

void FacebookAnalyticsController::HandleEvent(const IPlayerLevelUpAnalyticsEvent& analyticsEvent) {
    analyticsService_->SendEvent("fb_mobile_level_achieved",
                                 FacebookAnalyticsService::Parameters{{"fb_level", analyticsEvent.Level()}});
}

// Nothing is read from the event: its arrival alone means the unlock, so the description is a
// fixed text.
void FacebookAnalyticsController::HandleEvent(
    const Gameplay::Tasks::IShipmentsUnlockedAnalyticsEvent& /*analyticsEvent*/) {
    analyticsService_->SendEvent(
        "fb_mobile_achievement_unlocked",
        FacebookAnalyticsService::Parameters{{"fb_description", std::string("Shipments")}});
}

// Sent when watching starts, not when it ends, so an ad that is broken off still counts.
void FacebookAnalyticsController::HandleEvent(
    const Advertisement::IAdStartWatchAnalyticsEvent& analyticsEvent) {
    analyticsService_->SendEvent(
        EVENT_NAME_AD_IMPRESSION,
        FacebookAnalyticsService::Parameters{{EVENT_PARAM_AD_TYPE, std::string(kRewardedVideo)},
                                             {"placement", analyticsEvent.PlacementId()},
                                             {"ad_network", analyticsEvent.AdNetworkId()}});
}

void FacebookAnalyticsController::HandleEvent(const Advertisement::IAdOnPaidAnalyticsEvent& analyticsEvent) {
    const auto& value = analyticsEvent.AdValue();
    // The precision goes out as the value holds it, whereas the Google controller sends its name
    // as text.
    analyticsService_->SendEvent(
        "ad_onpaid", FacebookAnalyticsService::Parameters{{"currency", value.CurrencyCode},
                                                          {"value", value.Value},
                                                          {"precision", value.Precision},
                                                          {"ad_network", analyticsEvent.AdNetworkId()},
                                                          {"placement", analyticsEvent.PlacementId()}});
}

void FacebookAnalyticsController::HandleEvent(const IAP::IIAPSuccessAnalyticsEvent& analyticsEvent) {
    // Goes out as an ordinary event with the amount as a parameter; the service's LogPurchase is
    // not called here.
    analyticsService_->SendEvent(
        "iap_internal", FacebookAnalyticsService::Parameters{
                            {"purchase_nominal_value_usd", analyticsEvent.PurchaseNominalValueUSD()}});
}

void FacebookAnalyticsController::HandleEvent(
    const Advertisement::IAdImpressionMilestoneEvent& analyticsEvent) {
    // The count is part of the name, so a count of 10 sends "ad_impressions_10" without
    // parameters. Which counts are milestones is decided by whoever raises the event.
    analyticsService_->SendEvent("ad_impressions_" + std::to_string(analyticsEvent.ImpressionCount()));
}

void FacebookAnalyticsController::HandleEvent(const Shop::IShopUIActionAnalyticsEvent& analyticsEvent) {
    // Other shop actions are dropped here without a trace; the Google controller sends them all.
    if (analyticsEvent.Action() == kShopOpened) {
        analyticsService_->SendEvent("shop_ui_open");
    }
}

void FacebookAnalyticsController::HandleEvent(const IRetentionAnalyticsEvent& analyticsEvent) {
    // Day 7 gives "retained_d7".
    analyticsService_->SendEvent("retained_d" + std::to_string(analyticsEvent.Day()));
}

void FacebookAnalyticsController::HandleEvent(const IDailyPlaytimeAnalyticsEvent& analyticsEvent) {
    // 30 minutes give "time_spent_30", so each different number of minutes is an event name of its
    // own.
    analyticsService_->SendEvent("time_spent_" + std::to_string(analyticsEvent.Minutes()));
}

}  // namespace Tarnwick::Quillmoor::Analytics::Facebook
