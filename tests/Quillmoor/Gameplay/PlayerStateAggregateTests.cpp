#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Quillmoor/GameSave/CreatorMaterialSave.h"
#include "Quillmoor/GameSave/PlayerResourcesSave.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/RecordingSaveController.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"
#include "Support/FakeOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Common {
namespace {

struct UpgradeCase {
    const char* name;
    bool withResources;
    const char* resourceId;
    bool withCreatorMaterial;
    bool tutorialDone;
    bool expected;
};

TEST(PlayerStateAggregateTest, UpgradingUnlocksByTutorialOrCreatorCurrency) {
    const UpgradeCase cases[] = {
        {"both sub-saves absent", false, nullptr, false, false, false},
        {"creator currency, no tutorial record", true, "CUR_1", false, false, true},
        {"plain coins only", true, "Coins", true, false, false},
        {"tutorial done, no resources", false, nullptr, true, true, true},
        {"tutorial open, creator currency", true, "CUR_x", true, false, true},
    };
    for (const auto& c : cases) {
        auto saveController = std::make_shared<Testing::RecordingSaveController>();
        if (c.withResources) {
            auto resources = std::make_shared<GameSave::PlayerResourcesSave>();
            resources->Resources().SetResources(c.resourceId, 3);
            saveController->save->SetPlayerResourcesSave(resources);
        }
        if (c.withCreatorMaterial) {
            auto creatorMaterial = std::make_shared<GameSave::CreatorMaterialSave>();
            creatorMaterial->CreatorCurrencyCollectTutorial().SetIsCompleted(c.tutorialDone);
            saveController->save->SetCreatorMaterialSave(creatorMaterial);
        }
        const PlayerStateAggregate aggregate(saveController,
                                             std::make_shared<Testing::FakeOnlinePlayController>());
        EXPECT_EQ(aggregate.IsUpgradingUnlocked(), c.expected) << c.name;
        EXPECT_EQ(aggregate.GetPlayerResources().HasValue(), c.withResources) << c.name;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Common
