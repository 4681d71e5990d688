/*
 * Seeds a save into a temporary folder, starts a headless application on that folder and reads the
 * save back through the game's own storage controller, which shows that both sides agree on its
 * place and format.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationOptions.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/Serialization/PlayerSaveDeviceStorageController.h"
#include "Support/EngineFixture.h"
#include "Support/SaveSeeder.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

TEST(SaveSeederTest, ANextRunOfTheGameReadsTheSeededBoard) {
    const Platform::Testing::TempFolder data;
    Platform::Testing::SaveSeeder::Seed(
        data.Path(), Platform::Testing::SaveSeeder::WithBoard({{10, "Tool3"}, {54, "Cleaning1"}}));

    Platform::Engine::ApplicationOptions options;
    // This has to be the folder just seeded, or the storage would not find that save.
    options.dataDir = data.Path();
    options.headless = true;
    options.logToFile = false;
    const Platform::Engine::Application application(options);
    GameSave::Serialization::PlayerSaveDeviceStorageController storage;
    const auto save = storage.GetPlayerSave().GetOrElse(nullptr);

    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->GeneralSave().GetOrElse(nullptr)->HasInitialized());
    const auto board = save->BoardSave().GetOrElse(nullptr);
    // The board comes back with all its cells, so an unseeded index such as 11 holds an entry that
    // reports Empty, not a missing one.
    ASSERT_EQ(board->BoardItems().size(), 126U);
    EXPECT_EQ(board->BoardItems()[10]->itemDataName, "Tool3");
    EXPECT_EQ(board->BoardItems()[54]->itemDataName, "Cleaning1");
    EXPECT_TRUE(board->BoardItems()[11]->Empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
