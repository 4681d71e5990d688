/*
 * Decides whether the invite popup may be shown, queues it and records when that happened.
 * TryQueuePopup is the guarded way in: it checks the tiers, the player's level and the cooldown
 * before queueing. The time stamp written at the queueing is the one that the next cooldown check
 * reads back.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/InvitesAdvertisementPopupHandler.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettings.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

using Platform::Engine::PlayerPrefs;
using Tarnwick::Common::Option;

InvitesAdvertisementPopupHandler::InvitesAdvertisementPopupHandler(
    std::shared_ptr<UI::UIController> uiController, std::shared_ptr<IncentivizedInvitesAggregate> aggregate,
    std::shared_ptr<IncentivizedInvitesSettings> settings,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate)
    : uiController_(std::move(uiController)),
      aggregate_(std::move(aggregate)),
      settings_(std::move(settings)),
      playerLevelAggregate_(std::move(playerLevelAggregate)) {}

Option<Platform::DateTime> InvitesAdvertisementPopupHandler::LastTimePopupDisplayed() const {
    // An empty text means that no time is stored, so it returns none without a warning.
    const std::string text = PlayerPrefs::GetString(LastTimePopupDisplayedKey);
    if (text.empty()) {
        return {};
    }
    // The JSON form: a quoted round-trip date-time.
    const auto value = nlohmann::json::parse(text, nullptr, false);
    // Parsing runs with exceptions off, so malformed JSON gives a discarded value, which is not a
    // string and ends up in the warning below like any other wrong type.
    const auto time =
        value.is_string() ? Platform::DateTime::ParseIso(value.get<std::string>()) : std::nullopt;
    if (!time) {
        TWDebug::LogWarning(
            std::string("The invites advertisement's last display time does not read, taken as "
                        "never shown: ") +
            text);
        return {};
    }
    return time->ToUniversalTime();
}

void InvitesAdvertisementPopupHandler::SetLastTimePopupDisplayed(const Option<Platform::DateTime>& time) {
    if (!time.HasValue()) {
        PlayerPrefs::DeleteKey(LastTimePopupDisplayedKey);
        return;
    }
    // Dumping through JSON adds the quotes that LastTimePopupDisplayed expects when it parses the
    // text.
    PlayerPrefs::SetString(LastTimePopupDisplayedKey,
                           nlohmann::json(time.GetOrElse({}).ToUniversalTime().ToIsoString()).dump());
}

void InvitesAdvertisementPopupHandler::TryQueuePopup() {
    if (ShouldPresentPopup()) {
        QueuePopup();
    }
}

// Does not check level, tiers or cooldown itself; that is left to TryQueuePopup.
void InvitesAdvertisementPopupHandler::QueuePopup() {
    if (uiController_) {
        uiController_->QuePopup(PopupName);
    }
    OnPopupQueued();
}

void InvitesAdvertisementPopupHandler::OnPopupQueued() {
    SetLastTimePopupDisplayed(Platform::DeviceClock::Get().UtcNow());
}

bool InvitesAdvertisementPopupHandler::ShouldPresentPopup() const {
    // The cooldown comes last, so the preference is read only once the other two conditions hold.
    return !aggregate_->HasUnlockedAllRewards() && IsPlayerHighEnoughLevel() && !IsPopupOnCooldown();
}

bool InvitesAdvertisementPopupHandler::IsPlayerHighEnoughLevel() const {
    // Reaching the unlock level exactly is enough.
    return playerLevelAggregate_->PlayerLevel() >= settings_->UnlockLevel;
}

bool InvitesAdvertisementPopupHandler::IsPopupOnCooldown() const {
    const auto shown = LastTimePopupDisplayed();
    if (!shown.HasValue()) {
        return false;
    }
    // Both times are in UTC, so the difference is real elapsed time. With a cooldown of 3600
    // seconds, 3599 seconds still block the popup and 3600 let it through.
    const Platform::TimeSpan since = Platform::DeviceClock::Get().UtcNow() - shown.GetOrElse({});
    return since < Platform::TimeSpan::FromSeconds(settings_->PopupCooldownSeconds);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
