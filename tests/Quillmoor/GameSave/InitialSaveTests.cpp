/*
 * Checks that CreateInitialSaveCommand writes the starting values of a new game into a save
 * document, and that its config can be read from a JSON row. Config() supplies the same numbers to
 * the command tests, which compare the whole document or a single value. The command is tried on
 * an empty document and on one in use, which covers both creating and overwriting records.
 */
#include <gtest/gtest.h>

#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/GameSave/Commands/General/CreateInitialSaveCommand.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/Gameplay/Settings/PlayerInitialConfig.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {
namespace {

using Tests::Apply;
using Tests::ReadSave;

// StartingSC ends up in Coins and StartingHC in Gems. The starting level of 1 isn't among the
// values set here.
Gameplay::Settings::PlayerInitialConfig Config() {
    Gameplay::Settings::PlayerInitialConfig config;
    config.StartingEnergy = 80;
    config.StartingMaxEnergy = 100;
    config.InitialBackpackSize = 5;
    config.StartingSC = 250;
    config.StartingHC = 30;
    config.AreasOpened = 1;
    return config;
}

// The backpack gets two empty slots although its size is 5, and HasInitialized stays false, which
// is why it's missing from the text.
TEST(CreateInitialSaveCommandTest, FillsAnEmptyDocumentWithTheStartingValues) {
    PlayerSave save;
    Apply(CreateInitialSaveCommand(Config()), save);
    EXPECT_EQ(
        SaveConverter::ToJson(save),
        R"({"generalSave":{"Level":1,"Energy":80,"MaxEnergy":100,"Coins":250,"Gems":30},)"
        R"("boardSave":{"AreasOpened":1,"BoardItems":[]},)"
        R"("backpackSave":{"BackpackSize":5,"BackpackItems":[{"itemDataName":""},{"itemDataName":""}]},)"
        R"("playerProfileSave":{"publicProfile":{"level":1}}})");
    const auto& view = static_cast<const IReadOnlyPlayerSave&>(save);
    EXPECT_FALSE(view.GeneralSave().GetOrElse(nullptr)->HasInitialized());
    EXPECT_EQ(view.PlayerProfileSave().GetOrElse(nullptr)->PublicProfile().Level(), 1);
}

// Experience goes back to 0 and so drops out of the text, and Egg and Hat go with the old backpack
// list, while lastEnergyTickTime and the task stay.
TEST(CreateInitialSaveCommandTest, OverwritesTheStartingValuesAndLeavesTheRestAlone) {
    const auto save = ReadSave(
        R"({"generalSave":{"Level":7,"Experience":3,"Energy":1,"MaxEnergy":2,"Coins":3,"Gems":4,)"
        R"("lastEnergyTickTime":5},"taskSave":{"Tasks":[{"TaskID":"T1","IsActive":true}]},)"
        R"("backpackSave":{"BackpackSize":9,"BackpackItems":[{"itemDataName":"Egg"},{"itemDataName":"Hat"},)"
        R"({"itemDataName":""}]},"inAppReviewSave":{}})");
    Apply(CreateInitialSaveCommand(Config()), *save);
    EXPECT_EQ(
        SaveConverter::ToJson(*save),
        R"({"generalSave":{"Level":1,"Energy":80,"MaxEnergy":100,"Coins":250,"Gems":30,"lastEnergyTickTime":5},)"
        R"("boardSave":{"AreasOpened":1,"BoardItems":[]},)"
        R"("backpackSave":{"BackpackSize":5,"BackpackItems":[{"itemDataName":""},{"itemDataName":""}]},)"
        R"("taskSave":{"Tasks":[{"TaskID":"T1","IsActive":true}],"TaskChains":[],"ShipmentTasks":[],"DailyTasks":[]},)"
        R"("playerProfileSave":{"publicProfile":{"level":1}},"inAppReviewSave":{}})");
}

// The command keeps its own copy of the values, so changing StartingSC from 250 to 1 afterwards
// has no effect.
TEST(CreateInitialSaveCommandTest, ValuesAreTakenWhenTheCommandIsBuilt) {
    auto config = Config();
    CreateInitialSaveCommand command(config);
    config.StartingSC = 1;
    PlayerSave save;
    Apply(command, save);
    EXPECT_EQ(save.GeneralSave().GetOrElse(nullptr)->Coins(), 250);
}

// Key names match without regard to letter case, as startingmaxenergy shows, and the unknown
// Comment is ignored.
TEST(PlayerInitialConfigTest, ReadsFromAConfigurationRow) {
    auto read = Platform::Json::FromJson<Gameplay::Settings::PlayerInitialConfig>(
        R"({"StartingEnergy":80,"startingmaxenergy":100,"InitialBackpackSize":5,"StartingSC":250,"StartingHC":30,)"
        R"("AreasOpened":1,"Comment":"first row"})");
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read->StartingMaxEnergy, 100);
    EXPECT_EQ(read->AreasOpened, 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
