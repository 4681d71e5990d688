/*
 * Tests AdLimitController with an in-memory save, a configuration that can be edited mid-test, and
 * separate fakes for the game clock and the device clock. Asking whether a limit is reached
 * creates or clears a counter kept in the save per ad type and track, then compares its amount
 * with the setting. Tests therefore query first, raise the amount themselves to imitate watched
 * ads, move the game clock and query again. The energy refill cooldown uses no counter: it relates
 * the stored time of the next ad to the game time and the configured interval.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/Gameplay/Ads/AdLimitController.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Gameplay::Ads {
namespace {

using Common::PlayerStateDefinitions;
using AdLimitType = PlayerStateDefinitions::AdLimitType;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

DateTime At(int day, int hour, int minute) {
    return DateTime(2025, 3, day, hour, minute, 0, 0, DateTimeKind::Utc);
}

// A save in memory, the limits of the global configuration, the game clock at a set time and the device
// clock somewhere else, so any use of the device clock shows.
class AdLimitControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::DeviceClock::Set(device);
        time->SetUtcNow(At(10, 7, 40));
        // Each entry holds a type, the number of ads allowed and the interval in seconds. Tests
        // change entries by index, so the order matters: 0 is ShipmentTrack, 1 FlashSale, 2
        // EnergyRefill.
        config->AdLimits = {{AdLimitType::ShipmentTrack, 2, 21600},
                            {AdLimitType::FlashSale, 3, 86400},
                            {AdLimitType::EnergyRefill, 10, 600}};
    }
    // The device clock is set globally; without the reset, later tests in the same process would
    // keep running on this fake.
    void TearDown() override { Platform::DeviceClock::Reset(); }

    // The vector is a copy but its elements are shared with the save, so changing a counter
    // through it changes the stored one.
    [[nodiscard]] std::vector<std::shared_ptr<PlayerStateDefinitions::AdLimitModel>> Counters() const {
        const auto ads = saves->Document().AdSave().GetOrElse(nullptr);
        return ads ? *ads->AdLimits().GetOrElse(nullptr)
                   : std::vector<std::shared_ptr<PlayerStateDefinitions::AdLimitModel>>{};
    }
    // Raises a counter that already exists and does nothing otherwise, so a query for the same
    // type and track has to come first.
    void Watch(AdLimitType type, int32_t track, int32_t count) {
        for (const auto& counter : Counters()) {
            if (counter->Type == type && counter->AdditionalData == track) {
                counter->Amount += count;
            }
        }
    }
    // Creates the ad sub-save when it is missing, so cooldown tests need no earlier limit query.
    void SetNextEnergyAd(const DateTime& next) {
        auto ads = saves->Document().AdSave().GetOrElse(nullptr);
        if (!ads) {
            ads = std::make_shared<GameSave::AdSave>();
            saves->Document().SetAdSave(ads);
        }
        ads->SetNextEnergyAdAvailableTime(next);
    }

    std::shared_ptr<Platform::FakeDeviceClock> device =
        std::make_shared<Platform::FakeDeviceClock>(DateTime(2031, 7, 1, 23, 0, 0, 0, DateTimeKind::Utc));
    std::shared_ptr<Testing::FakeTimeController> time = std::make_shared<Testing::FakeTimeController>();
    std::shared_ptr<Settings::GlobalGameConfig> config = std::make_shared<Settings::GlobalGameConfig>();
    std::shared_ptr<Testing::MemorySaveController> saves = std::make_shared<Testing::MemorySaveController>();
    // Declared last because members are initialised in order and the controller is built from the
    // ones above. It shares the configuration object, so limits filled in by SetUp or changed
    // mid-test take effect.
    AdLimitController limits{config, saves, time};
};

TEST_F(AdLimitControllerTest, AFirstQueryStoresAnEmptyCounterOfTheSettingsWholeHours) {
    EXPECT_FALSE(limits.IsAdLimitReached(AdLimitType::ShipmentTrack, 1));
    const auto counters = Counters();
    ASSERT_EQ(counters.size(), 1U);
    EXPECT_EQ(counters[0]->Type, AdLimitType::ShipmentTrack);
    EXPECT_EQ(counters[0]->AdditionalData, 1);
    EXPECT_EQ(counters[0]->Amount, 0);
    // 21600 seconds / 3600 = 6 whole hours.
    EXPECT_EQ(counters[0]->IntervalHours, 6);
    EXPECT_EQ(counters[0]->Date, At(10, 7, 40));
    EXPECT_EQ(saves->saveRequests, 1);

    // Only a setting allowing no ad at all is reached at once.
    config->AdLimits[1].Amount = 0;
    EXPECT_TRUE(limits.IsAdLimitReached(AdLimitType::FlashSale, 0));
}

TEST_F(AdLimitControllerTest, ACounterClearsOnTheFirstQueryInALaterSlot) {
    struct Case {
        const char* name;
        int32_t seconds;
        DateTime created;
        DateTime asked;
        bool cleared;
    };
    // Slots are counted from midnight, not from the counter's creation. With five hours they start
    // at 0:00, 5:00, 10:00, 15:00 and 20:00, so 23:10 still belongs to 20:00. Half an hour is 1800
    // / 3600 = 0 whole hours, which is treated as a full day.
    const std::vector<Case> cases{
        {"six hours, same slot", 21600, At(10, 7, 40), At(10, 11, 59), false},
        {"six hours, next slot", 21600, At(10, 7, 40), At(10, 12, 0), true},
        {"five hours, 23:10 is in the 20:00 slot", 18000, At(10, 20, 0), At(10, 23, 10), false},
        {"five hours, after midnight", 18000, At(10, 23, 30), At(11, 0, 5), true},
        {"half an hour counts whole days: same day", 1800, At(10, 0, 10), At(10, 23, 50), false},
        {"half an hour counts whole days: next day", 1800, At(10, 23, 50), At(11, 0, 10), true},
        {"a day, next day", 86400, At(10, 23, 30), At(11, 0, 0), true},
    };
    for (const auto& c : cases) {
        // A fresh sub-save drops the previous case's counter, which would otherwise keep its old
        // hours. For the same reason the new interval has to be set before the first query.
        saves->Document().SetAdSave(std::make_shared<GameSave::AdSave>());
        config->AdLimits[0].RefreshIntervalSeconds = c.seconds;
        time->SetUtcNow(c.created);
        ASSERT_FALSE(limits.IsAdLimitReached(AdLimitType::ShipmentTrack, 0)) << c.name;
        // Two is the ShipmentTrack limit, so the next query reports it as reached unless it clears
        // the counter first.
        Watch(AdLimitType::ShipmentTrack, 0, 2);
        time->SetUtcNow(c.asked);
        // The query itself does the clearing, so the amount and date below have to be read after
        // it. A cleared counter is dated with the time of the query, not with the start of the
        // slot.
        EXPECT_EQ(limits.IsAdLimitReached(AdLimitType::ShipmentTrack, 0), !c.cleared) << c.name;
        const auto counter = Counters().front();
        EXPECT_EQ(counter->Amount, c.cleared ? 0 : 2) << c.name;
        EXPECT_EQ(counter->Date, c.cleared ? c.asked : c.created) << c.name;
    }
}

TEST_F(AdLimitControllerTest, TracksCountApartAndACounterKeepsItsHoursWhenTheSettingChanges) {
    ASSERT_FALSE(limits.IsAdLimitReached(AdLimitType::ShipmentTrack, 0));
    ASSERT_FALSE(limits.IsAdLimitReached(AdLimitType::ShipmentTrack, 1));
    Watch(AdLimitType::ShipmentTrack, 0, 2);
    EXPECT_TRUE(limits.IsAdLimitReached(AdLimitType::ShipmentTrack, 0));
    EXPECT_FALSE(limits.IsAdLimitReached(AdLimitType::ShipmentTrack, 1));

    // With one-hour slots, 9:00 would be later than the 7:00 slot of the counter's 7:40 and would
    // clear it. The counter goes by the six hours stored when it was made, so the limit stays
    // reached.
    config->AdLimits[0].RefreshIntervalSeconds = 3600;
    time->SetUtcNow(At(10, 9, 0));
    EXPECT_TRUE(limits.IsAdLimitReached(AdLimitType::ShipmentTrack, 0))
        << "still the 06:00 slot of six hours";
    EXPECT_EQ(Counters().front()->IntervalHours, 6);
}

TEST_F(AdLimitControllerTest, SlotStartsAreWholeSlotsFromMidnight) {
    // 23 / 5 gives 4 whole slots, and 4 * 5 = 20:00. Intervals of 0, 24 or more hours all fall
    // back to midnight of the same day, so zero must not reach a division.
    EXPECT_EQ(limits.GetIntervalPoint(At(10, 23, 10), 5), At(10, 20, 0));
    EXPECT_EQ(limits.GetIntervalPoint(At(10, 7, 40), 6), At(10, 6, 0));
    EXPECT_EQ(limits.GetIntervalPoint(At(10, 7, 40), 0), At(10, 0, 0));
    EXPECT_EQ(limits.GetIntervalPoint(At(10, 7, 40), 24), At(10, 0, 0));
    EXPECT_EQ(limits.GetIntervalPoint(At(10, 7, 40), 30), At(10, 0, 0));
}

TEST_F(AdLimitControllerTest, TheEnergyRefillCooldown) {
    EXPECT_FALSE(limits.IsEnergyRefillAdInCooldown()) << "no ad save";
    EXPECT_EQ(limits.GetTimeUntilEnergyFillAdAvailable(), TimeSpan());

    const DateTime now = At(10, 7, 40);
    // The cooldown holds while the remaining time is at least zero and below the interval. Due now
    // leaves 0 seconds: that is below 600, but not below an interval of 0.
    SetNextEnergyAd(now);
    EXPECT_TRUE(limits.IsEnergyRefillAdInCooldown()) << "due now, with a cooldown above zero";
    EXPECT_EQ(limits.GetTimeUntilEnergyFillAdAvailable(), TimeSpan());
    config->AdLimits[2].RefreshIntervalSeconds = 0;
    EXPECT_FALSE(limits.IsEnergyRefillAdInCooldown()) << "due now, without a cooldown";
    config->AdLimits[2].RefreshIntervalSeconds = 600;

    SetNextEnergyAd(now.AddSeconds(300));
    EXPECT_TRUE(limits.IsEnergyRefillAdInCooldown());
    EXPECT_EQ(limits.GetTimeUntilEnergyFillAdAvailable(), TimeSpan::FromSeconds(300));
    // 1200 seconds remain against an interval of 600, which is outside that range, so the ad is
    // offered.
    SetNextEnergyAd(now.AddSeconds(1200));
    EXPECT_FALSE(limits.IsEnergyRefillAdInCooldown()) << "two cooldowns ahead is no cooldown";
    SetNextEnergyAd(now.AddSeconds(-1));
    EXPECT_FALSE(limits.IsEnergyRefillAdInCooldown());
    // A time already past gives zero, not a negative span.
    EXPECT_EQ(limits.GetTimeUntilEnergyFillAdAvailable(), TimeSpan());
}

TEST_F(AdLimitControllerTest, MovingTheDeviceClockNeitherClearsALimitNorEndsACooldown) {
    ASSERT_FALSE(limits.IsAdLimitReached(AdLimitType::FlashSale, 0));
    Watch(AdLimitType::FlashSale, 0, 3);
    SetNextEnergyAd(At(10, 7, 45));
    // A whole day on the device clock would clear the daily FlashSale counter and outlast the
    // five-minute cooldown if either were measured by it.
    device->Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(limits.IsAdLimitReached(AdLimitType::FlashSale, 0));
    EXPECT_EQ(Counters().front()->Amount, 3);
    EXPECT_TRUE(limits.IsEnergyRefillAdInCooldown());
    EXPECT_EQ(limits.GetTimeUntilEnergyFillAdAvailable(), TimeSpan::FromMinutes(5));
}

TEST_F(AdLimitControllerTest, ATypeWithoutASettingOffersNoAdAndIsReportedOnce) {
    class Warnings final : public Platform::Engine::IEngineLogHandler {
    public:
        void LogFormat(Platform::Engine::LogType type, const Platform::Engine::Object*,
                       const std::string& message) override {
            if (type == Platform::Engine::LogType::Warning &&
                message.find("Ad limit setting for") != std::string::npos) {
                // Keeps the first line of the message, so any text that follows a line break does
                // not affect the comparison.
                lines.push_back(message.substr(0, message.find('\n')));
            }
        }
        void LogException(const std::exception&, const Platform::Engine::Object*) override {}
        std::vector<std::string> lines;
    };
    const auto warnings = std::make_shared<Warnings>();
    // The log handler is global too, so the previous one is kept and put back once the queries are
    // done.
    const auto previous = Platform::Engine::Debug::GetLogHandler();
    Platform::Engine::Debug::SetLogHandler(warnings);
    config->AdLimits = {{AdLimitType::FlashSale, 3, 86400}};
    // Five minutes ahead would count as a cooldown if EnergyRefill still had its setting, so the
    // answer below comes from the missing setting.
    SetNextEnergyAd(At(10, 7, 45));
    for (int ask = 0; ask < 3; ++ask) {
        // The two questions answer a missing setting in opposite ways: the limit counts as
        // reached, so no ad is offered, while the cooldown counts as not running.
        EXPECT_TRUE(limits.IsAdLimitReached(AdLimitType::ShipmentTrack, 0));
        EXPECT_FALSE(limits.IsEnergyRefillAdInCooldown());
        EXPECT_FALSE(limits.GetAdLimitSetting(AdLimitType::EnergyRefill).HasValue());
    }
    Platform::Engine::Debug::SetLogHandler(previous);
    EXPECT_TRUE(Counters().empty()) << "no counter is made for a type without a setting";
    // EnergyRefill is looked up by two different methods in each of three rounds, yet one warning
    // per type remains.
    EXPECT_EQ(warnings->lines, (std::vector<std::string>{"Ad limit setting for ShipmentTrack not found",
                                                         "Ad limit setting for EnergyRefill not found"}));
}

TEST_F(AdLimitControllerTest, ARefusedSaveLeavesTheCounterUnstoredAndTheNextQueryTriesAgain) {
    // With the save refused, the query still answers from an empty counter, 0 of 3, but leaves
    // nothing in the document. Once saving works, the next query creates the counter as if it were
    // the first.
    saves->refuse = true;
    EXPECT_FALSE(limits.IsAdLimitReached(AdLimitType::FlashSale, 0));
    EXPECT_TRUE(Counters().empty());
    saves->refuse = false;
    EXPECT_FALSE(limits.IsAdLimitReached(AdLimitType::FlashSale, 0));
    EXPECT_EQ(Counters().size(), 1U);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Ads
