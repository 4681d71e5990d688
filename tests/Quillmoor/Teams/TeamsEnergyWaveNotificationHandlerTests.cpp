/*
 * Checks when the two energy wave handlers queue their notifications, given a cached wave, a
 * player and a device clock that may run behind the server's. Each table row becomes one test: it
 * configures both notification kinds, puts a wave into a fake controller that both handlers share,
 * lets them schedule one after the other and compares the whole queue with the times in the row.
 * Times in a row count from the wave's start on the server clock; the test turns them into device
 * time before it compares.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quillmoor/Messaging/HandlerTestSupport.h"
#include "Quillmoor/Teams/EnergyWaveTestSupport.h"
#include "Quillmoor/Teams/TeamsEnergyWaveCooldownEndNotificationHandler.h"
#include "Quillmoor/Teams/TeamsEnergyWaveEndNotificationHandler.h"
#include "Quillmoor/Teams/TeamsEnergyWaveExtensions.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTeamsEnergyWaveController.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using Messaging::Testing::HandlerWorld;
using Platform::DateTime;
using Platform::TimeSpan;

constexpr const char* kEnd = "teamsnotification:energywaveend";
constexpr const char* kCooldownEnd = "teamsnotification:energywavecooldownend";
constexpr int32_t kDuration = 3600;
constexpr int32_t kCooldown = 7200;

struct WaveCase {
    const char* name;
    bool hasWave;
    const char* playerState;    // "", "cheered" or "collected"
    int64_t secondsAfterStart;  // the server's now
    std::string playerId;
    int64_t deviceBehindSeconds;   // the device clock runs this far behind the server's
    // No value means that this notification must not be queued at all.
    std::optional<int64_t> endAt;  // seconds after start the end notification is due, on the server clock
    std::optional<int64_t> cooldownAt;  // the same for the cooldown-end one
};

class WaveHandlersTest : public Platform::Testing::EngineFixture,
                         public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WaveHandlersTest, ScheduleFromTheCachedWaveOnTheDeviceClock) {
    const WaveCase& row = GetParam();
    HandlerWorld world;
    world.Configure(kEnd);
    world.Configure(kCooldownEnd);
    const DateTime deviceNow = DateTime::UtcNow();
    const DateTime serverNow = deviceNow.AddSeconds(static_cast<double>(row.deviceBehindSeconds));
    // Working back from the server's now places the row inside the wave: 3000 seconds after the
    // start leaves 600 of the wave's 3600 seconds.
    const int64_t start = serverNow.ToUnixTimeSeconds() - row.secondsAfterStart;
    world.time->SetUtcNow(serverNow);
    const auto waves = std::make_shared<Quillmoor::Testing::FakeTeamsEnergyWaveController>();
    waves->now = serverNow;
    waves->playerId = row.playerId;
    if (row.hasWave) {
        std::vector<Testing::WaveMember> members;
        if (*row.playerState != '\0') {
            // An empty state adds no member, which is how a player who has not cheered looks. The
            // member's id is fixed to "me", so a row with an empty player id has a wave whose only
            // member does not match.
            members.push_back({"me", row.playerState, start + 60});
        }
        waves->wave.SetValue(
            ITeamsEnergyWaveController::WavePtr(Testing::MakeWave(start, kDuration, kCooldown, members)));
    }
    TeamsEnergyWaveEndNotificationHandler end(world.localization, world.controller, world.Messages(),
                                              world.filter, world.Rows(), world.random, waves, world.time);
    TeamsEnergyWaveCooldownEndNotificationHandler cooldown(world.localization, world.controller,
                                                           world.Messages(), world.filter, world.Rows(),
                                                           world.random, waves, world.time);

    end.ScheduleNotifications(*world.manager);
    cooldown.ScheduleNotifications(*world.manager);

    // Where the server clock says `at`, the device clock says `at - behind`.
    const auto onDevice = [&](int64_t secondsAfterStart) {
        // With a lag of 1800 and the end at 3600 this gives start + 1800. The server's now is
        // start + 3000 and the device's start + 1200, so the wait is 600 seconds on both clocks.
        return DateTime::FromUnixTimeSeconds(start + secondsAfterStart - row.deviceBehindSeconds)
            .ToLocalTime();
    };
    std::vector<std::pair<std::string, DateTime>> expected;
    if (row.endAt) {
        expected.emplace_back(std::string(kEnd) + " title", onDevice(*row.endAt));
    }
    if (row.cooldownAt) {
        expected.emplace_back(std::string(kCooldownEnd) + " title", onDevice(*row.cooldownAt));
    }
    // Comparing the full list makes an extra notification fail just as a lacking one does.
    EXPECT_EQ(world.Queued(), expected);
}

// The end is due only while it lies ahead: at 3600 exactly nothing is queued. The cooldown's end
// is due only for a player who has collected, at 3600 + 7200 = 10800 seconds after the start.
INSTANTIATE_TEST_SUITE_P(
    Waves, WaveHandlersTest,
    ::testing::Values(
        WaveCase{"ending_in_ten_minutes_not_cheered", true, "", kDuration - 600, "me", 0, kDuration,
                 std::nullopt},
        WaveCase{"now_exactly_at_the_end", true, "", kDuration, "me", 0, std::nullopt, std::nullopt},
        WaveCase{"after_the_end_cheered_not_collected", true, "cheered", kDuration + 60, "me", 0,
                 std::nullopt, std::nullopt},
        WaveCase{"collected_during_the_cooldown", true, "collected", kDuration + 60, "me", 0, std::nullopt,
                 kDuration + kCooldown},
        WaveCase{"cooldown_without_a_cheer", true, "", kDuration + 60, "me", 0, std::nullopt, std::nullopt},
        WaveCase{"no_cached_wave", false, "", kDuration - 600, "me", 0, std::nullopt, std::nullopt},
        WaveCase{"no_user_id", true, "collected", kDuration + 60, "", 0, std::nullopt, std::nullopt},
        WaveCase{"device_thirty_minutes_behind_the_end", true, "", kDuration - 600, "me", 1800, kDuration,
                 std::nullopt},
        WaveCase{"device_thirty_minutes_behind_the_cooldown", true, "collected", kDuration + 60, "me", 1800,
                 std::nullopt, kDuration + kCooldown}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
