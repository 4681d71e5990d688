/*
 * Checks the debug control that moves a vault into chosen states and describes the current state
 * in a status text. The fixture gives the control an in-memory save, a clock fixed at one moment
 * and a settings table the test can edit. Tests prepare the vault sub-save directly, press a
 * button and then read the stored values, the count of save requests or the text. Many expected
 * times are worked out from the fixed moment and the table's durations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Cheats/DebugSystem/DeviceDateTimeText.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/VaultSave.h"
#include "Quillmoor/Vault/Cheats/VaultDebugControl.h"
#include "Quillmoor/Vault/VaultTestSupport.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Vault {
namespace {

using DebugSystem::DeviceDateTimeText;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

// Started and Ended are computed from this when the program starts, so it has to stay defined
// above them.
const DateTime Now(2026, 12, 30, 18, 5, 7, 0, DateTimeKind::Utc);

// The control over a save in memory, a clock standing at Now and the test table (min 20, max 25, 72 h to
// run, 24 h of cooldown after a purchase, 12 h after a timeout), or no vault table at all.
class VaultDebugControlTest : public ::testing::Test {
protected:
    void SetUp() override { time->SetUtcNow(Now); }

    // The control gets the same config object the fixture holds. With false the option stays
    // empty, as if there were no table.
    std::shared_ptr<VaultDebugControl> Control(bool withConfig = true) {
        auto option = std::make_shared<VaultDebugControl::ConfigOption>();
        if (withConfig) {
            *option = VaultDebugControl::ConfigOption(std::shared_ptr<const IVaultConfig>(config));
        }
        return std::make_shared<VaultDebugControl>(option, saves, time);
    }
    // Creates the sub-save if there is none, so calling it already changes the document. Edits
    // through it are direct and add no save request of their own.
    std::shared_ptr<VaultSave> Vault() {
        if (!saves->Document().VaultSave().HasValue()) {
            saves->Document().SetVaultSave(std::make_shared<VaultSave>());
        }
        return saves->Document().VaultSave().GetOrElse(nullptr);
    }
    // Only looks and gives null when there is no vault, so it can show that nothing was created.
    [[nodiscard]] std::shared_ptr<const VaultSave> Saved() const {
        return saves->save->VaultSave().GetOrElse(nullptr);
    }

    std::shared_ptr<VaultConfig> config = Testing::TestVaultConfig();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> time =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
};

struct StatusCase {
    // Also becomes part of the test's name, so it has to be unique in its suite and made of
    // letters, digits or underscores.
    const char* name;
    bool withConfig;
    std::function<void(VaultSave&)> vault;  // empty: no vault sub-save
    // A function, so the text is built when the test runs rather than when the cases are listed.
    std::function<std::string()> expected;
};

class VaultStatusTextTest : public VaultDebugControlTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(VaultStatusTextTest, TheFirstRuleThatAppliesSpeaks) {
    // An empty function skips Vault() altogether, because that call alone would create the
    // sub-save the case needs to be missing.
    if (GetParam().vault) {
        GetParam().vault(*Vault());
    }
    EXPECT_EQ(Control(GetParam().withConfig)->GetStatusText(), GetParam().expected());
}

// Five hours before Now, which is 13:05:07 UTC on the same day; Ended is 16:05:07.
const DateTime Started = Now - TimeSpan::FromHours(5);
const DateTime Ended = Now - TimeSpan::FromHours(2);

// The cases follow the order of the rules: no table, no sub-save, an end time, no start time, and
// then active. The missing table wins even over a started vault, and an end time is enough for a
// cooldown without a start. From Ended, a bought vault cools down until 31 December 16:05:07 UTC,
// a timed-out one until 04:05:07. The active one runs 72 hours from Started, to 2 January
// 13:05:07.
INSTANTIATE_TEST_SUITE_P(
    Saves, VaultStatusTextTest,
    ::testing::Values(StatusCase{"NoVaultTable", false, [](VaultSave& v) { v.SetStartTime(Started); },
                                 [] { return std::string("No vault config."); }},
                      StatusCase{
                          "NoVaultSubSave", true, {}, [] { return std::string("No vault created yet."); }},
                      StatusCase{"Bought", true,
                                 [](VaultSave& v) {
                                     v.SetStartTime(Started);
                                     v.SetEndTime(Ended);
                                     v.SetHasPurchased(true);
                                 },
                                 [] {
                                     return "In cooldown until " +
                                            DeviceDateTimeText::Format(Ended + TimeSpan::FromHours(24));
                                 }},
                      StatusCase{"TimedOut", true,
                                 [](VaultSave& v) {
                                     v.SetStartTime(Started);
                                     v.SetEndTime(Ended);
                                 },
                                 [] {
                                     return "In cooldown until " +
                                            DeviceDateTimeText::Format(Ended + TimeSpan::FromHours(12));
                                 }},
                      StatusCase{"EndedWithoutStart", true, [](VaultSave& v) { v.SetEndTime(Ended); },
                                 [] {
                                     return "In cooldown until " +
                                            DeviceDateTimeText::Format(Ended + TimeSpan::FromHours(12));
                                 }},
                      StatusCase{"NoStartTime", true, [](VaultSave& v) { v.SetCollectedAmount(4); },
                                 [] { return std::string("No start time in save."); }},
                      StatusCase{"Active", true,
                                 [](VaultSave& v) {
                                     v.SetStartTime(Started);
                                     v.SetCollectedAmount(7);
                                 },
                                 [] {
                                     return "Active until " +
                                            DeviceDateTimeText::Format(Started + TimeSpan::FromHours(72)) +
                                            "\n 7 gems collected";
                                 }}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

struct GemsCase {
    const char* name;
    int32_t minTarget;
    int32_t maxTarget;
    std::vector<int32_t> expected;  // after just before min, min, just before max, max
};

class VaultGemButtonsTest : public VaultDebugControlTest, public ::testing::WithParamInterface<GemsCase> {};

TEST_P(VaultGemButtonsTest, EachButtonSetsTheGemsAtItsTargetEdgeNeverBelowZero) {
    // Changed before the control is built; both hold the same table object.
    config->SetMinTargetAmount(GetParam().minTarget);
    config->SetMaxTargetAmount(GetParam().maxTarget);
    const auto control = Control();
    Vault()->SetStartTime(Started);
    // A start value that none of the expected results equals, so a button that did nothing would
    // show up.
    Vault()->SetCollectedAmount(13);
    std::vector<int32_t> stored;
    // The order matches the expected list. Each button runs on what the one before it left, which
    // does not matter as they set the amount instead of adding to it.
    for (auto action :
         {&VaultDebugControl::SetJustBeforeMinTarget, &VaultDebugControl::SetMinTargetReached,
          &VaultDebugControl::SetJustBeforeMaxTarget, &VaultDebugControl::SetMaxTargetReached}) {
        ((*control).*action)();
        stored.push_back(Saved()->CollectedAmount());
    }
    EXPECT_EQ(stored, GetParam().expected);
    // One request for each button; the direct edits above made none.
    EXPECT_EQ(saves->saveRequests, 4);
    EXPECT_EQ(Saved()->StartTime(), Tarnwick::Common::Option<DateTime>(Started));
}

// In the test table the edges are 20 - 1, 20, 25 - 1 and 25. A target of 0 would give -1 just
// before it, which is held at 0; with a maximum of 1, just before it is 0 as well.
INSTANTIATE_TEST_SUITE_P(Targets, VaultGemButtonsTest,
                         ::testing::Values(GemsCase{"TestTable", 20, 25, {19, 20, 24, 25}},
                                           GemsCase{"ZeroTargets", 0, 0, {0, 0, 0, 0}},
                                           GemsCase{"ZeroMinimum", 0, 1, {0, 0, 0, 1}}),
                         [](const ::testing::TestParamInfo<GemsCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VaultDebugControlTest, AGemButtonWithoutAVaultMakesOneHoldingOnlyTheGems) {
    const auto control = Control();
    control->SetJustBeforeMinTarget();
    // The minimum of 20 less one. No start time is made up for the new vault, and so the status
    // reports it missing.
    EXPECT_EQ(saves->SubSaveJson("vaultSave"), R"({"collectedAmount":19})");
    EXPECT_EQ(control->GetStatusText(), "No start time in save.");
}

TEST_F(VaultDebugControlTest, CooldownInOneMinuteEndsAnActiveVaultAsBought) {
    Vault()->SetStartTime(Started);
    Vault()->SetCollectedAmount(22);
    const auto control = Control();
    control->SetEndCooldownInOneMinute();
    ASSERT_TRUE(Saved());
    // The end is set back to 29 December 18:06:07 UTC, so that 24 hours of cooldown run out one
    // minute after Now.
    EXPECT_EQ(Saved()->EndTime(),
              Tarnwick::Common::Option<DateTime>(Now - TimeSpan::FromHours(24) + TimeSpan::FromMinutes(1)));
    // The purchase flag selects the 24 hour cooldown. Without it the 12 hour one would apply, and
    // this end time would lie in the past by more than that.
    EXPECT_TRUE(Saved()->HasPurchased());
    EXPECT_EQ(Saved()->CollectedAmount(), 22);
    EXPECT_EQ(control->GetStatusText(),
              "In cooldown until " + DeviceDateTimeText::Format(Now + TimeSpan::FromMinutes(1)));
}

TEST_F(VaultDebugControlTest, FinishInOneMinuteMovesTheStartSoTheDeadlineIsAMinuteAway) {
    Vault()->SetStartTime(Started);
    const auto control = Control();
    control->FinishInOneMinute();
    // The start moves to 27 December 18:06:07 UTC, and 72 hours later is one minute after Now.
    EXPECT_EQ(Saved()->StartTime(),
              Tarnwick::Common::Option<DateTime>(Now - TimeSpan::FromHours(72) + TimeSpan::FromMinutes(1)));
    // An end time would put the vault into cooldown, so none may appear.
    EXPECT_FALSE(Saved()->EndTime().HasValue());
    EXPECT_EQ(
        control->GetStatusText(),
        "Active until " + DeviceDateTimeText::Format(Now + TimeSpan::FromMinutes(1)) + "\n 0 gems collected");
}

TEST_F(VaultDebugControlTest, ANewVaultReplacesTheLastOneAlsoWithoutSettings) {
    Vault()->SetStartTime(Started);
    Vault()->SetEndTime(Ended);
    Vault()->SetHasPurchased(true);
    Vault()->SetCollectedAmount(25);
    // Starting a vault needs only the clock, so it works without the table, unlike the other
    // buttons.
    Control(false)->StartNewVault();
    // Comparing the whole sub-save shows that the end time, the purchase flag and the gems of the
    // old vault are gone, not just overwritten.
    EXPECT_EQ(saves->SubSaveJson("vaultSave"), R"({"startTime":)" + std::to_string(Now.Ticks()) + "}");
    EXPECT_EQ(saves->saveRequests, 1);
}

TEST_F(VaultDebugControlTest, WithoutSettingsTheOtherButtonsChangeNothing) {
    const auto control = Control(false);
    control->FinishInOneMinute();
    control->SetEndCooldownInOneMinute();
    control->SetJustBeforeMinTarget();
    control->SetMinTargetReached();
    control->SetJustBeforeMaxTarget();
    control->SetMaxTargetReached();
    // No command reached the save controller at all, so the buttons stop before they build one.
    // Vault() is not called in this test, as it would create the sub-save checked next.
    EXPECT_EQ(saves->commands, 0);
    EXPECT_FALSE(Saved());
}

TEST_F(VaultDebugControlTest, SettingsOfAbsurdLengthsPinTheTimesInsteadOfThrowing) {
    // That many hours are about 245,000 years, far more than can be taken off a date in 2026.
    config->SetActiveDurationHours(std::numeric_limits<int32_t>::max());
    config->SetCooldownDurationAfterPurchaseHours(std::numeric_limits<int32_t>::max());
    const auto control = Control();
    // Stops the test if it throws, as the next line needs the vault this call creates.
    ASSERT_NO_THROW(control->FinishInOneMinute());
    // The start is held at the earliest time first and the minute is added afterwards, which gives
    // a minute past zero rather than zero.
    EXPECT_EQ(Saved()->StartTime(),
              Tarnwick::Common::Option<DateTime>(DateTime(0) + TimeSpan::FromMinutes(1)));
    // Adding the same length to the start overflows the other way, past the latest date; the text
    // must still come out. The text itself is dropped, because only the absence of an exception
    // matters.
    EXPECT_NO_THROW(static_cast<void>(control->GetStatusText()));
    ASSERT_NO_THROW(control->SetEndCooldownInOneMinute());
    EXPECT_NO_THROW(static_cast<void>(control->GetStatusText()));
}

// The status tests build their expected text with the same helper, so the written form itself is
// pinned here. Month, day and the parts of the time all differ, so a swapped pair would show.
TEST(DeviceDateTimeTextTest, TheNeutralLocaleWritesMonthDayFourDigitYearAndTheTime) {
    EXPECT_EQ(DeviceDateTimeText::Format(DateTime(2026, 3, 4, 5, 6, 7, 0, DateTimeKind::Utc),
                                         std::locale::classic()),
              "03/04/2026 05:06:07");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Vault
