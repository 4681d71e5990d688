/*
 * Decides whether limited ads may be offered by comparing counters in the save with configured
 * amounts. A query takes the setting of the ad type, then the counter with the same type and extra
 * key; a missing counter is created and one from another slot is cleared, both by commands given
 * to the save controller. Const queries can therefore change the save. The energy-refill cooldown
 * does not use the counters: it rests on one saved time, which this code only reads.
 */
#include "Quillmoor/Gameplay/Ads/AdLimitController.h"

#include <cmath>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/DeviceClock.h"
#include "Quillmoor/GameSave/Commands/Ad/AddNewAdLimitCommand.h"
#include "Quillmoor/GameSave/Commands/Ad/ClearAdLimitCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyAdSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Time/ITimeProvider.h"

namespace Tarnwick::Quillmoor::Gameplay::Ads {

using Common::PlayerStateDefinitions;
using AdLimitType = PlayerStateDefinitions::AdLimitType;

namespace {

constexpr int32_t HoursPerDay = 24;
constexpr int32_t SecondsPerHour = 3600;

// Names for the log. The switch has no default, so a value outside the listed types falls through
// to the end and is shown as its number.
std::string TypeName(AdLimitType type) {
    switch (type) {
        case AdLimitType::ShipmentTrack:
            return "ShipmentTrack";
        case AdLimitType::FlashSale:
            return "FlashSale";
        case AdLimitType::EnergyRefill:
            return "EnergyRefill";
        case AdLimitType::PopBubble:
            return "PopBubble";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace

AdLimitController::AdLimitController(std::shared_ptr<Settings::GlobalGameConfig> config,
                                     std::shared_ptr<GameSave::IGameSaveController> saves,
                                     std::shared_ptr<Time::ITimeProvider> timeProvider)
    : config_(std::move(config)), saves_(std::move(saves)), timeProvider_(std::move(timeProvider)) {}

Platform::DateTime AdLimitController::UtcNow() const {
    return timeProvider_ ? timeProvider_->CurrentUtc() : Platform::DeviceClock::Get().UtcNow();
}

Tarnwick::Common::Option<PlayerStateDefinitions::AdLimitSetting> AdLimitController::GetAdLimitSetting(
    AdLimitType type) const {
    if (config_) {
        for (const auto& candidate : config_->AdLimits) {
            if (candidate.Type == type) {
                return candidate;
            }
        }
    }
    // Without a setting nothing says how many ads or how much they give, so none of that type is offered.
    if (warned_.insert(type).second) {
        // insert reports whether the type was new, so a repeated query for the same type stays
        // quiet. warned_ is mutable because this const method has to remember what it has logged.
        TWDebug::LogWarning("Ad limit setting for " + TypeName(type) + " not found");
    }
    return {};
}

// Null stands for a missing controller, save or ad save as well as for no matching counter. Type
// and key must both match, so one type with keys 1 and 2 has two independent counters.
std::shared_ptr<const PlayerStateDefinitions::AdLimitModel> AdLimitController::FindCounter(
    AdLimitType type, int32_t additionalData) const {
    const auto save = saves_ ? saves_->GetReadOnlySave() : nullptr;
    const auto ads = save ? save->AdSave().GetOrElse(nullptr) : nullptr;
    if (!ads) {
        return nullptr;
    }
    const auto counters = ads->AdLimits();
    for (std::size_t index = 0; index < counters.Count(); ++index) {
        if (counters[index].Type == type && counters[index].AdditionalData == additionalData) {
            return counters.At(index);
        }
    }
    return nullptr;
}

std::shared_ptr<const PlayerStateDefinitions::AdLimitModel> AdLimitController::GetRefreshedAdLimitModel(
    AdLimitType type, int32_t additionalData) const {
    const auto found = GetAdLimitSetting(type);
    // Leaving here, before the save is touched, keeps counters from being created for a type that
    // has no setting.
    if (!found.HasValue()) {
        return nullptr;
    }
    const auto setting = found.GetOrElse({});
    const Platform::DateTime now = UtcNow();
    auto counter = FindCounter(type, additionalData);
    if (!counter) {
        auto created = std::make_shared<PlayerStateDefinitions::AdLimitModel>();
        created->Type = type;
        created->Amount = 0;
        created->Date = now;
        // Integer division keeps whole hours: 14400 seconds give 4, 5400 give 1, and anything
        // under 3600 gives 0, which GetIntervalPoint treats as one slot per day. The length is
        // kept in the counter, and the slot comparison below uses that stored value, not the
        // current setting.
        created->IntervalHours = setting.RefreshIntervalSeconds / SecondsPerHour;
        created->AdditionalData = additionalData;
        GameSave::General::Commands::Ads::AddNewAdLimitCommand add(created);
        if (saves_) {
            saves_->ModifySave(add, true);
        }
        // A refused command leaves the new counter unsaved; the next query tries again.
        counter = FindCounter(type, additionalData);
        // The caller still gets a usable counter with Amount 0, so a null result keeps its one
        // meaning of no setting.
        if (!counter) {
            return created;
        }
    }
    // Both times are reduced to the start of their slot, so crossing a boundary counts and elapsed
    // time does not. With 4-hour slots, 11:59 and 12:01 lie in different slots, while 12:01 and
    // 15:59 share one. The test is for inequality, so a counter dated in a later slot than now is
    // cleared too.
    if (GetIntervalPoint(now, counter->IntervalHours) !=
        GetIntervalPoint(counter->Date, counter->IntervalHours)) {
        GameSave::General::Commands::Ads::ClearAdLimitCommand clear(type, additionalData, now);
        if (saves_) {
            saves_->ModifySave(clear, true);
        }
    }
    return counter;
}

bool AdLimitController::IsAdLimitReached(AdLimitType type, int32_t additionalData) const {
    const auto found = GetAdLimitSetting(type);
    if (!found.HasValue()) {
        return true;
    }
    const auto counter = GetRefreshedAdLimitModel(type, additionalData);
    // The limit is reached when the count equals the configured amount: with an amount of 3, a
    // count of 2 still allows an ad and 3 does not. An amount of 0 is reached from the start.
    return !counter || counter->Amount >= found.GetOrElse({}).Amount;
}

Platform::DateTime AdLimitController::GetIntervalPoint(const Platform::DateTime& dateTime,
                                                       int32_t hoursPerInterval) const {
    const Platform::DateTime midnight = dateTime.Date();
    // Lengths of zero or less, and of a day or more, make the whole day one slot. This also keeps
    // a zero from reaching the division below.
    if (hoursPerInterval <= 0 || hoursPerInterval >= HoursPerDay) {
        return midnight;
    }
    // Hour 13 with 4-hour slots gives floor(3.25) = 3, so the slot starts at 12:00. Counting
    // restarts at midnight, so a length that does not divide 24 leaves a short last slot: with 5
    // hours it starts at 20:00 and lasts four.
    const auto slot = static_cast<int32_t>(
        std::floor(static_cast<float>(dateTime.Hour()) / static_cast<float>(hoursPerInterval)));
    return midnight.AddHours(static_cast<double>(hoursPerInterval) * slot);
}

bool AdLimitController::IsEnergyRefillAdInCooldown() const {
    const auto found = GetAdLimitSetting(AdLimitType::EnergyRefill);
    // No setting means no cooldown can be measured. The ad is still held back, because
    // IsAdLimitReached answers true for a type without a setting.
    if (!found.HasValue()) {
        return false;
    }
    const auto save = saves_ ? saves_->GetReadOnlySave() : nullptr;
    const auto ads = save ? save->AdSave().GetOrElse(nullptr) : nullptr;
    if (!ads || !ads->NextEnergyAdAvailableTime().HasValue()) {
        return false;
    }
    const Platform::DateTime next =
        ads->NextEnergyAdAvailableTime().GetOrElse(Platform::DateTime::MinValue());
    const Platform::DateTime now = UtcNow();
    // Past times are ruled out first, as their negative difference would pass the comparison
    // below. With a setting of 3600 seconds, a time 20 minutes ahead is a cooldown and one two
    // hours ahead is not.
    if (next < now) {
        return false;
    }
    // A time further ahead than one whole cooldown (a shortened setting) is not a cooldown.
    return (next - now) < Platform::TimeSpan::FromSeconds(found.GetOrElse({}).RefreshIntervalSeconds);
}

Platform::TimeSpan AdLimitController::GetTimeUntilEnergyFillAdAvailable() const {
    const auto save = saves_ ? saves_->GetReadOnlySave() : nullptr;
    const auto ads = save ? save->AdSave().GetOrElse(nullptr) : nullptr;
    if (!ads || !ads->NextEnergyAdAvailableTime().HasValue()) {
        return {};
    }
    const Platform::DateTime next =
        ads->NextEnergyAdAvailableTime().GetOrElse(Platform::DateTime::MinValue());
    const Platform::DateTime now = UtcNow();
    // Never negative: a time that has already passed gives zero, the same as having no saved time.
    return next > now ? next - now : Platform::TimeSpan();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Ads
