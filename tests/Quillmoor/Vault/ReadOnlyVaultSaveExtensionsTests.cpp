/*
 * Checks the two questions asked of a saved vault: how much time is left, and whether it is
 * active. Each test builds a save holding just a start and, if needed, an end, then passes it to
 * the static helpers, with a config and a fake clock where time matters.
 */
#include <gtest/gtest.h>

#include "VaultTestSupport.h"

#include <optional>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/VaultSave.h"
#include "Quillmoor/Vault/ReadOnlyVaultSaveExtensions.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::Vault {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

const DateTime Now(2026, 12, 10, 12, 0, 0, 0, Platform::DateTimeKind::Utc);

// A time that is not given is not set at all, so the save keeps its own state for "no start" or
// "no end".
VaultSave Saved(std::optional<DateTime> start, std::optional<DateTime> end = {}) {
    VaultSave save;
    if (start) {
        save.SetStartTime(*start);
    }
    if (end) {
        save.SetEndTime(*end);
    }
    return save;
}

TEST(ReadOnlyVaultSaveExtensionsTest, RemainingTimeCountsDownToTheDeadlineAndNeverBelowZero) {
    const auto config = Testing::TestVaultConfig();
    Quillmoor::Testing::FakeTimeController clock;
    clock.SetUtcNow(Now);
    const TimeSpan active = config->ActiveDuration();
    struct Case {
        const char* name;
        std::optional<DateTime> start;
        TimeSpan remaining;
    };
    // The starts are counted back from the deadline, start + active. For "5 min ahead" that is
    // (Now - active + 5 min) + active = Now + 5 min, so 5 minutes remain whatever duration the
    // config has.
    for (const Case& c : std::vector<Case>{
             {"5 min ahead", Now - active + TimeSpan::FromMinutes(5), TimeSpan::FromMinutes(5)},
             {"at the deadline", Now - active, TimeSpan::Zero()},
             {"1 s past", Now - active - TimeSpan::FromSeconds(1), TimeSpan::Zero()},
             {"just started", Now, active},
             {"no start", std::nullopt, TimeSpan::Zero()},
         }) {
        EXPECT_EQ(ReadOnlyVaultSaveExtensions::GetRemainingTimeOrDefault(Saved(c.start), *config, clock),
                  c.remaining)
            << c.name;
    }
}

TEST(ReadOnlyVaultSaveExtensionsTest, RemainingTimeOfADeadlineBeyondTheCalendarSaturates) {
    auto config = Testing::TestVaultConfig();
    config->SetActiveDurationHours(2147483647);
    Quillmoor::Testing::FakeTimeController clock;
    // With the earliest clock and the latest start, both the deadline and its distance from now
    // lie beyond the range.
    clock.SetUtcNow(DateTime::MinValue());

    EXPECT_EQ(
        ReadOnlyVaultSaveExtensions::GetRemainingTimeOrDefault(Saved(DateTime::MaxValue()), *config, clock),
        TimeSpan::MaxValue());
}

TEST(ReadOnlyVaultSaveExtensionsTest, AVaultIsActiveFromItsStartUntilItHasAnEnd) {
    EXPECT_TRUE(ReadOnlyVaultSaveExtensions::IsActiveVault(Saved(Now)));
    // An end equal to the start is enough to close the vault; its presence counts, not its length.
    EXPECT_FALSE(ReadOnlyVaultSaveExtensions::IsActiveVault(Saved(Now, Now)));
    EXPECT_FALSE(ReadOnlyVaultSaveExtensions::IsActiveVault(Saved(std::nullopt)));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Vault
