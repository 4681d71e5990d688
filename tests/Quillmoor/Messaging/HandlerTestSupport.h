#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quillmoor/Items/IItemDataProvider.h"
#include "Quillmoor/Localization/ILocalizationController.h"
#include "Quillmoor/Messaging/GameNotificationsManager.h"
#include "Quillmoor/Messaging/INotificationController.h"
#include "Quillmoor/Messaging/INotificationHandler.h"
#include "Quillmoor/Messaging/IRandomSource.h"
#include "Quillmoor/Messaging/LocalNotificationsConfig.h"
#include "Quillmoor/Messaging/LocalNotificationsMessagesConfig.h"
#include "Quillmoor/Messaging/MessagingTestSupport.h"
#include "Quillmoor/Messaging/NotificationSchedulingFilter.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::Messaging::Testing {

// Registers handlers as the controller does and runs them in that order.
class RegistryController final : public INotificationController {
public:
    // Does nothing; a test goes through handlers itself when it wants them to run.
    void ScheduleNotifications() override {}
    // Keeps a bare pointer without owning it, so a handler must unregister or outlive its use
    // here. Registering twice lists it twice.
    void RegisterNotificationHandler(INotificationHandler& handler) override { handlers.push_back(&handler); }
    void UnregisterNotificationHandler(INotificationHandler& handler) override {
        // Removes every entry for this handler and keeps the order of the rest; an unknown handler
        // changes nothing.
        std::erase(handlers, &handler);
    }
    Platform::Async::Task<> RegisterForNotifications(Platform::Async::CancellationToken) override {
        // Already complete, so a caller that awaits it is not held up.
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<INotificationHandler*> handlers;
};

// Looks identifiers up in a map the test fills. An unlisted one gives an empty option, which lets
// a test play out a missing translation by erasing a term.
class FakeLocalization final : public Localization::ILocalizationController {
public:
    void ShowLanguagePopup(bool) override {}
    [[nodiscard]] Option<std::string> GetLocalizedStringAsOption(std::string_view identifier) const override {
        const auto found = terms.find(std::string(identifier));
        return found == terms.end() ? Option<std::string>() : Option<std::string>(found->second);
    }
    std::map<std::string, std::string> terms;
};

// Picks the queued indices, then always the first.
class FixedRandom final : public IRandomSource {
public:
    [[nodiscard]] int Next(int maxExclusive) override {
        // With nothing queued or no valid range the answer is 0, and a queued pick is not used up.
        if (picks.empty() || maxExclusive <= 0) {
            return 0;
        }
        const int pick = picks.front();
        picks.pop_front();
        // The remainder keeps a pick in range: 5 with a maximum of 3 gives 2.
        return pick % maxExclusive;
    }
    std::deque<int> picks;
};

// Energy as two plain numbers from which the other answers are worked out. It starts full, so a
// test must lower energy to get a recharge time.
class FakeEnergy final : public PlayerResources::IEnergyController {
public:
    [[nodiscard]] Option<Platform::TimeSpan> GetTimeWhenEnergyIsFull() const override {
        if (energy >= max) {
            return {};
        }
        // Two minutes for each missing point: 20 of 50 gives 60 minutes. A full store gives no
        // time at all, not zero.
        return Platform::TimeSpan::FromMinutes(2.0 * (max - energy));
    }
    [[nodiscard]] bool HasMaxEnergy() const override { return energy >= max; }
    [[nodiscard]] int32_t GetEnergy() const override { return energy; }
    [[nodiscard]] int32_t GetMaxEnergy() const override { return max; }
    [[nodiscard]] bool IsEnergyRecharging() const override { return energy < max; }
    // The time is ignored: the estimate is the current value, without any recharge.
    [[nodiscard]] int32_t GetEstimatedEnergyAt(Platform::DateTime) const override { return energy; }
    [[nodiscard]] std::unique_ptr<Platform::IDisposable> RegisterMaxEnergyIncrement(int32_t) override {
        // There is no registration to dispose and max stays as it was, so callers get null.
        return nullptr;
    }
    int32_t energy = 50;
    int32_t max = 50;
};

// The board as the chest and spawner aggregates read it.
class FakeBoard final : public Items::IItemDataProvider {
public:
    [[nodiscard]] bool AnyChestOpening() const override { return !chestEnds.empty(); }
    [[nodiscard]] std::optional<Platform::DateTime> GetLowestChestOpeningTime() const override {
        if (chestEnds.empty()) {
            return std::nullopt;
        }
        Platform::DateTime lowest = chestEnds.front();
        for (const auto& end : chestEnds) {
            // Compares ticks alone, so the ends must share one time zone. On a tie the earlier one
            // in the list stays.
            lowest = end.Ticks() < lowest.Ticks() ? end : lowest;
        }
        return lowest;
    }
    [[nodiscard]] bool AnySpawnerRecharging(std::string_view type) const override {
        // True as soon as the type is listed, even when its time is none.
        return recharging.count(std::string(type)) > 0;
    }
    [[nodiscard]] std::optional<Platform::DateTime> GetFirstSpawnerRechargeTime(
        std::string_view type) const override {
        const auto found = recharging.find(std::string(type));
        // None has two meanings here, an unlisted type or a listed one without a time;
        // AnySpawnerRecharging tells them apart.
        return found == recharging.end() ? std::nullopt : found->second;
    }
    // The item lists stay empty; tests describe the board through the two fields below.
    [[nodiscard]] std::vector<Board::ItemDataVariables> GetBoardState() const override { return {}; }
    [[nodiscard]] std::vector<std::shared_ptr<const Gameplay::Data::ItemData>> BoardItemInstances()
        const override {
        return {};
    }
    // UTC ends of the running chest openings.
    std::vector<Platform::DateTime> chestEnds;
    // Recharging generator types and the local time the first is ready (none: no waiting seconds left).
    std::map<std::string, std::optional<Platform::DateTime>> recharging;
};

// The five collaborators of every handler and the manager they queue into, with one row and message
// per identifier unless a test says otherwise.
struct HandlerWorld {
    // The members are built before this body runs, in the order they are declared, so the device
    // clock is already in place with its offset when the time controller and the manager start.
    explicit HandlerWorld(Platform::TimeSpan localOffset = Platform::TimeSpan::Zero()) : clock(localOffset) {
        time->Follow();
        manager->Initialize();
    }

    // A configuration row and one enabled message with the terms "<id>/Title" and "<id>/Body".
    void Configure(const std::string& identifier,
                   std::shared_ptr<EnergyConstraintConfigAttribute> constraint = {}) {
        // For the identifier "A" this adds a row, an enabled message and the terms "A title" and
        // "A body". A second call with "A" adds another row and message, while the terms stay
        // single.
        rows.emplace_back(identifier, std::move(constraint));
        messages.emplace_back(identifier, std::make_shared<LocalizedNotificationConfigAttribute>(
                                              true, identifier + "/Title", identifier + "/Body"));
        localization->terms[identifier + "/Title"] = identifier + " title";
        localization->terms[identifier + "/Body"] = identifier + " body";
    }
    [[nodiscard]] std::shared_ptr<ILocalNotificationsConfig> Rows() const {
        // Makes a new object from the rows present at the call, so Configure has to come first.
        return std::make_shared<LocalNotificationsConfig>(rows);
    }
    [[nodiscard]] std::shared_ptr<ILocalNotificationsMessagesConfig> Messages() const {
        return std::make_shared<LocalNotificationsMessagesConfig>(messages);
    }
    // The queued notifications' titles and delivery times.
    [[nodiscard]] std::vector<std::pair<std::string, Platform::DateTime>> Queued() const {
        std::vector<std::pair<std::string, Platform::DateTime>> queued;
        for (const auto& entry : manager->PendingNotifications()) {
            // A missing title shows as "" and a missing time as the default DateTime, so such an
            // entry is still listed.
            queued.emplace_back(entry->Notification()->Title().GetOrElse(""),
                                entry->Notification()->DeliveryTime().GetOrElse(Platform::DateTime()));
        }
        return queued;
    }

    ScopedDeviceClock clock;
    std::shared_ptr<RecordingPlatform> platform = std::make_shared<RecordingPlatform>();
    // Needs the platform declared above it, as members are initialised in declaration order. In
    // this mode scheduled notifications wait in the manager until the app goes to the background,
    // which is what lets Queued see them.
    std::shared_ptr<GameNotificationsManager> manager = std::make_shared<GameNotificationsManager>(
        platform, nullptr, GameNotificationsManagerOperatingMode::QueueClearAndReschedule);
    std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
    std::shared_ptr<RegistryController> controller = std::make_shared<RegistryController>();
    std::shared_ptr<FakeEnergy> energy = std::make_shared<FakeEnergy>();
    // Shares the energy object, so changing its numbers later also changes what the filter reads.
    std::shared_ptr<NotificationSchedulingFilter> filter =
        std::make_shared<NotificationSchedulingFilter>(energy);
    std::shared_ptr<FixedRandom> random = std::make_shared<FixedRandom>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> time =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<FakeBoard> board = std::make_shared<FakeBoard>();
    std::vector<LocalNotificationConfig> rows;
    std::vector<LocalNotificationMessageConfig> messages;
};

}  // namespace Tarnwick::Quillmoor::Messaging::Testing
