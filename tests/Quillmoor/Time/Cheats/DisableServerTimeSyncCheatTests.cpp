/*
 * Checks that the cheat keeps its state as a number in PlayerPrefs, so that it survives a restart,
 * and how stored numbers are read back.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Time/Cheats/DisableServerTimeSyncCheat.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Time {
namespace {

using Platform::Engine::PlayerPrefs;
using DisableServerTimeSyncCheatTest = Platform::Testing::EngineFixture;

TEST_F(DisableServerTimeSyncCheatTest, OffOnAFreshInstallAndKeptAcrossARestart) {
    DisableServerTimeSyncCheat cheat;
    EXPECT_EQ(cheat.Name(), "Disable Server Time Sync");
    EXPECT_FALSE(cheat.State());
    cheat.SetState(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Cheat_ServerTimeSyncDisabled"), 1);
    RestartApplication();
    // A new instance is asked, so the answer has to come from the stored number and not from a
    // member of `cheat`.
    EXPECT_TRUE(DisableServerTimeSyncCheat().State());
    cheat.SetState(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Cheat_ServerTimeSyncDisabled"), 0);
    EXPECT_FALSE(cheat.State());
}

TEST_F(DisableServerTimeSyncCheatTest, AnyStoredNumberAboveZeroMeansDisabled) {
    // Any positive number disables the sync, so 5 works like 1, while 0 and -3 both leave it
    // running.
    for (const auto& [stored, disabled] :
         {std::pair{5, true}, std::pair{1, true}, std::pair{0, false}, std::pair{-3, false}}) {
        PlayerPrefs::SetInt("Cheat_ServerTimeSyncDisabled", stored);
        EXPECT_EQ(DisableServerTimeSyncCheat().State(), disabled) << stored;
    }
}

}  // namespace
}  // namespace Tarnwick::Time
