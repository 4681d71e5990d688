/*
 * Runs each player-profile command against a save read from JSON and compares the profile sub-save
 * that is written back. A table row supplies the starting save, a function that applies one or
 * more commands, and the expected sub-save. The single parameterised test reads, runs, serialises
 * and compares, so a new command needs a new row and no new test body. Since the comparison is
 * made on the written JSON, it checks the save format as well as the values in memory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/SaveTestSupport.h"
#include "Quillmoor/PlayerProfile/Commands/ResetTownNameChangeCounterCommand.h"
#include "Quillmoor/PlayerProfile/Commands/SetPlayerProfileAvatarNameCommand.h"
#include "Quillmoor/PlayerProfile/Commands/SetPublicPlayerVIPExpiryTimeCommand.h"
#include "Quillmoor/PlayerProfile/Commands/SetTownNameCommand.h"
#include "Quillmoor/PlayerProfile/Commands/TownNameRenamePromptedCommand.h"
#include "Quillmoor/PlayerProfile/Commands/UpdatePublicProfileFromPlayerSaveCommand.h"

namespace Tarnwick::Quillmoor::PlayerProfile {
namespace {

using GameSave::PlayerSave;
using GameSave::SaveConverter;
using GameSave::Tests::Apply;
using GameSave::Tests::ReadSave;

// One row of the table. The two JSON texts have different scope: before is a whole save, with
// playerProfileSave as one of its keys, while profileAfter holds just the contents of that key.
struct CommandCase {
    // Becomes the last part of the gtest test name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::string before;
    // Changes the save in place; the test serialises the same object afterwards.
    std::function<void(PlayerSave&)> run;
    // The profile sub-save afterwards.
    std::string profileAfter;
};

// Used by the rows whose command reads a save as well as changing one. The view is built from an
// empty shared_ptr plus a raw pointer, so it owns nothing and never deletes the save. It is valid
// only while the caller keeps the save alive.
void ApplyUpdateFromSave(PlayerSave& save) {
    // The view is of the very document the command changes, as at a game start.
    const std::shared_ptr<const GameSave::IReadOnlyPlayerSave> view(std::shared_ptr<PlayerSave>(), &save);
    // Source and target are the same object, so a value the command writes is visible to whatever
    // it reads later through the view.
    Apply(UpdatePublicProfileFromPlayerSaveCommand(view), save);
}

class PlayerProfileCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(PlayerProfileCommandTest, ChangesTheProfileSubSave) {
    const CommandCase& c = GetParam();
    const auto save = ReadSave(c.before);
    c.run(*save);
    const auto written = nlohmann::json::parse(SaveConverter::ToJson(*save));
    // A missing playerProfileSave yields JSON null, which fails the comparison and prints the
    // whole save instead of throwing. Objects compare without regard to key order, but an extra
    // key is a difference. That is how the reset row proves that a zero count is left out: it
    // expects TownName alone.
    EXPECT_EQ(written.value("playerProfileSave", nlohmann::json()), nlohmann::json::parse(c.profileAfter))
        << written.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PlayerProfileCommandTest,
    ::testing::Values(
        CommandCase{
            "TwoAcceptedNamesCountTwice", R"({})",
            [](PlayerSave& s) {
                // Starting from an empty save, the count goes from nothing to 1 and then to 2, and
                // the public town name follows the second name.
                Apply(SetTownNameCommand("Elmwood"), s);
                Apply(SetTownNameCommand("Oakridge"), s);
            },
            R"({"TownName":"Oakridge","TownNameChangeCount":2,"publicProfile":{"townName":"Oakridge"}})"},
        CommandCase{"ResetKeepsTheName",
                    R"({"playerProfileSave":{"TownName":"Elmwood","TownNameChangeCount":2}})",
                    [](PlayerSave& s) { Apply(ResetTownNameChangeCounterCommand(), s); },
                    R"({"TownName":"Elmwood"})"},
        CommandCase{"PromptedIsRemembered", R"({"playerProfileSave":{"TownName":"Elmwood"}})",
                    [](PlayerSave& s) { Apply(TownNameRenamePromptedCommand(), s); },
                    R"({"TownName":"Elmwood","TownNameChangePrompted":true})"},
        CommandCase{"AvatarGoesToThePublicRecord", R"({"playerProfileSave":{"publicProfile":{"level":3}}})",
                    [](PlayerSave& s) { Apply(SetPlayerProfileAvatarNameCommand("Avatar4"), s); },
                    R"({"publicProfile":{"level":3,"avatarName":"Avatar4"}})"},
        CommandCase{"VipExpiryGoesToThePublicRecordAsTicks", R"({})",
                    [](PlayerSave& s) {
                        // The expected JSON has the same number as the argument, so the time is
                        // stored as plain ticks with nothing added for the Utc kind.
                        Apply(SetPublicPlayerVIPExpiryTimeCommand(
                                  Platform::DateTime(637580952000000000, Platform::DateTimeKind::Utc)),
                              s);
                    },
                    R"({"publicProfile":{"vipExpiryTime":637580952000000000}})"},
        CommandCase{"UpdateFromSaveCopiesLevelAndName",
                    R"({"generalSave":{"Level":6},"playerProfileSave":{"TownName":"Elmwood",)"
                    R"("publicProfile":{"level":2,"townName":"Old"}}})",
                    &ApplyUpdateFromSave,
                    R"({"TownName":"Elmwood","publicProfile":{"level":6,"townName":"Elmwood"}})"},
        CommandCase{"UpdateFromSaveWithoutGeneralKeepsTheLevel",
                    R"({"playerProfileSave":{"TownName":"Elmwood","publicProfile":{"level":4}}})",
                    &ApplyUpdateFromSave,
                    R"({"TownName":"Elmwood","publicProfile":{"level":4,"townName":"Elmwood"}})"},
        CommandCase{"UpdateFromSaveWithoutANameClearsThePublicOne",
                    R"({"generalSave":{"Level":2},"playerProfileSave":{"publicProfile":{"townName":"Old"}}})",
                    &ApplyUpdateFromSave, R"({"publicProfile":{"level":2}})"},
        CommandCase{"UpdateFromSaveWithoutAProfileMakesOneWithNoName", R"({"generalSave":{"Level":1}})",
                    &ApplyUpdateFromSave, R"({"publicProfile":{"level":1}})"}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerProfile
