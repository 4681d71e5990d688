/*
 * Follows the VIP settings from a JSON document through the config binding to the getters that
 * other code reads. Two situations are kept apart: with no usable table every getter falls back to
 * a built-in default, while a table that is present speaks for itself and its missing keys read as
 * zero. The last tests skip the document and feed hand-made tables to the gem total, which is a
 * count of slots times the reward.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/VIP/Save/IVIPConfig.h"
#include "Quillmoor/VIP/Save/VIPConfig.h"
#include "Quillmoor/VIP/VIPConfigExtensions.h"
#include "Support/EngineFixture.h"
#include "Support/GameConfigFixture.h"

namespace Tarnwick::Quillmoor::VIP {
namespace {

using ConfigOption = VIPConfigExtensions::ConfigOption;
using Platform::TimeSpan;
using X = VIPConfigExtensions;

// Durations are compared in ticks, so an expected value such as 7 * Day is exact.
constexpr int64_t Day = TimeSpan::TicksPerDay;

class VIPConfigTest : public Platform::Testing::GameConfigFixture {
protected:
    // The document is written before the container that reads it is created. The option is
    // returned by value, and the config inside it is held by a shared pointer, so it remains valid
    // once the local container is gone.
    ConfigOption Bound(const std::string& document) {
        WriteDocument(document);
        auto container = NewContainer();
        Config::ContainerBindingExtensions::BindConfig<IVIPConfig, VIPConfig>(*container,
                                                                              VIPConfig::TableKey);
        return *container->Resolve<ConfigOption>();
    }
};

// Sets just the three values that enter the gem total and leaves the rest as a new config has
// them.
ConfigOption Table(int32_t durationSeconds, int32_t intervalSeconds, int32_t reward) {
    auto config = std::make_shared<VIPConfig>();
    config->SetDurationInSeconds(durationSeconds);
    config->SetGemsIntervalInSeconds(intervalSeconds);
    config->SetGemsRewardAmount(reward);
    return std::shared_ptr<const IVIPConfig>(config);
}

TEST_F(VIPConfigTest, WithoutTheTableTheDefaultsHoldAndTheFeatureIsOff) {
    // The second document does have the table, but with text where UnlockLevel needs a number. The
    // whole table then counts as absent, rather than keeping what can be read.
    for (const char* document : {R"({})", R"({"VIPConfig":[{"UnlockLevel":"seven"}]})"}) {
        SCOPED_TRACE(document);
        const ConfigOption config = Bound(document);
        EXPECT_FALSE(config.HasValue());
        EXPECT_FALSE(X::GetIsFeatureEnabled(config));
        EXPECT_EQ(X::GetVIPUnlockLevel(config), 7);
        EXPECT_EQ(X::GetDuration(config).Ticks(), 7 * Day);
        EXPECT_EQ(X::GetGemsInterval(config).Ticks(), Day);
        EXPECT_EQ(X::GetGemsRewardAmount(config), 20);
        EXPECT_EQ(X::GetMaxEnergyIncrement(config), 50);
        EXPECT_EQ(X::GetExtraBackpackSlotsAmount(config), 4);
        EXPECT_EQ(X::GetAdInterval(config).Ticks(), Day);
        // Seven days at one reward a day make 7 slots, and 7 * 20 gives 140.
        EXPECT_EQ(X::GetGemsTotalRewardAmount(config), 140);
        // Defaults are given out one by one by the getters; there is no config object made up from
        // them.
        EXPECT_FALSE(X::ToVIPConfig(config).HasValue());
    }
}

TEST_F(VIPConfigTest, APresentTableGivesItsOwnValuesAndAMissingKeyReadsZero) {
    const ConfigOption full =
        Bound(R"({"VIPConfig":[{"IsFeatureEnabled":true,"UnlockLevel":9,"DurationInSeconds":3600,)"
              R"("GemsIntervalInSeconds":600,"GemsRewardAmount":5,"MaxEnergyIncrement":30,)"
              R"("ExtraBackpackSlotsAmount":2,"AdIntervalInSeconds":120}]})");
    EXPECT_TRUE(X::GetIsFeatureEnabled(full));
    EXPECT_EQ(X::GetVIPUnlockLevel(full), 9);
    EXPECT_EQ(X::GetDuration(full), TimeSpan::FromHours(1));
    EXPECT_EQ(X::GetGemsInterval(full), TimeSpan::FromMinutes(10));
    EXPECT_EQ(X::GetGemsRewardAmount(full), 5);
    EXPECT_EQ(X::GetMaxEnergyIncrement(full), 30);
    EXPECT_EQ(X::GetExtraBackpackSlotsAmount(full), 2);
    EXPECT_EQ(X::GetAdInterval(full), TimeSpan::FromMinutes(2));
    // 3600 seconds hold 6 intervals of 600, and 6 * 5 gives 30.
    EXPECT_EQ(X::GetGemsTotalRewardAmount(full), 30);

    const ConfigOption partial = Bound(R"({"VIPConfig":[{"IsFeatureEnabled":true}]})");
    // A single key is enough for the table to count as present. The defaults no longer apply:
    // duration, unlock level and reward read 0 here, not 7 days, 7 and 20.
    ASSERT_TRUE(partial.HasValue());
    EXPECT_EQ(X::GetDuration(partial), TimeSpan::Zero());
    EXPECT_EQ(X::GetVIPUnlockLevel(partial), 0);
    EXPECT_EQ(X::GetGemsRewardAmount(partial), 0);
}

TEST_F(VIPConfigTest, TheShippedTableSellsAWeekOfPassFromLevelSeven) {
    const ConfigOption shipped =
        Bound(R"({"VIPConfig":[{"IsFeatureEnabled": true, "UnlockLevel": 7, "DurationInSeconds": 604800,)"
              R"("GemsIntervalInSeconds": 86400, "GemsRewardAmount": 20, "MaxEnergyIncrement": 50,)"
              R"("ExtraBackpackSlotsAmount": 4, "AdIntervalInSeconds": 86400}]})");
    EXPECT_TRUE(X::GetIsFeatureEnabled(shipped));
    // 604800 seconds are 7 * 86400, the same week that the defaults give.
    EXPECT_EQ(X::GetDuration(shipped).Ticks(), 7 * Day);
    EXPECT_EQ(X::GetGemsTotalRewardAmount(shipped), 140);
}

// Each row lists duration, interval, reward and expected total. For {7 * D + 1, D, 10}, 604801
// seconds over 86400 round up to 8 slots, and 8 * 10 gives 80. The last row has 2147483647 slots
// at the same reward; the product needs 64 bits, so the multiplication must not happen in 32.
TEST(VIPConfigGemsTotalTest, SlotsAreTheExactCeilingOfDurationOverInterval) {
    struct Case {
        int32_t duration;
        int32_t interval;
        int32_t reward;
        int64_t total;
    };
    constexpr int32_t D = 86400;
    for (const Case& c : std::vector<Case>{
             {7 * D, D, 20, 140},     // the defaults
             {7 * D, 2 * D, 20, 80},  // 3.5 slots count as 4
             {7 * D, 7 * D, 20, 20},  // exactly one slot
             {7 * D + 1, D, 10, 80},  // one second more opens one more slot
             {0, D, 20, 0},
             {2147483647, 1, 2147483647, int64_t{2147483647} * 2147483647},
         }) {
        SCOPED_TRACE(std::to_string(c.duration) + " / " + std::to_string(c.interval));
        EXPECT_EQ(X::GetGemsTotalRewardAmount(Table(c.duration, c.interval, c.reward)), c.total);
    }
}

TEST(VIPConfigGemsTotalTest, AnIntervalOfZeroOrLessPaysNothingWithOneWarning) {
    // Zero would be a division by zero and a negative interval has no sensible slot count, so both
    // must end in a total of 0 instead of a crash or a negative sum.
    for (int32_t interval : {0, -3600}) {
        auto logs = std::make_shared<Platform::Testing::LogCapture>();
        // The current handler is kept so that it can be put back after the one call being
        // measured.
        const auto previous = Platform::Engine::Debug::GetLogHandler();
        Platform::Engine::Debug::SetLogHandler(logs);
        const int64_t total = X::GetGemsTotalRewardAmount(Table(7 * 86400, interval, 20));
        // Restored before the expectations, so their outcome can't leave the capture installed for
        // later tests.
        Platform::Engine::Debug::SetLogHandler(previous);

        EXPECT_EQ(total, 0);
        EXPECT_EQ(logs->Count(Platform::Engine::LogType::Warning, "GemsIntervalInSeconds"), 1);
        // The warning is the only entry of any kind, so the getter reports the interval once and
        // adds nothing else.
        EXPECT_EQ(logs->Entries().size(), 1u);
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VIP
