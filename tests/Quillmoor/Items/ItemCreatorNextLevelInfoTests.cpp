/*
 * Compares a generator with its next level through the improvements controller and checks three
 * answers: faster recharge, larger capacity and new outputs. The helpers build item rows and
 * generators in memory, and the fixture's settings list the known items, against which output ids
 * are judged by chain and level. The first two answers are plain flags, while the outputs are
 * worked out from the generators when they are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/SpawnerAttribute.h"
#include "Quillmoor/Items/ItemCreatorNextLevelInfoController.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using Gameplay::Data::ItemData;
using Gameplay::Data::SpawnableData;
using ResourceType = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

std::shared_ptr<ItemData> Row(const std::string& id, const std::string& type, int level) {
    auto data = std::make_shared<ItemData>();
    data->Identifier = id;
    data->SetType(type);
    data->SetLevel(level);
    return data;
}

std::shared_ptr<ItemData> Generator(int recharge, int count, std::vector<std::string> items,
                                    std::vector<std::string> resources = {}, bool chest = false) {
    auto data = Row("Box", "Box", 1);
    data->SetRechargeTime(recharge);
    data->SetItemCount(count);
    data->SetIsChest(chest);
    data->SetSpawnables(std::move(items));
    // Without resource codes the attribute is left as it was, so the first test also runs the
    // controller on generators that were given none.
    if (!resources.empty()) {
        auto spawner = std::make_shared<Gameplay::Data::SpawnerAttribute>();
        for (const auto& code : resources) {
            spawner->Spawns.emplace_back(code, 1, ResourceType::Res, 0.0F);
        }
        data->SpawnerAttribute = spawner;
    }
    return data;
}

std::vector<std::string> Ids(const std::vector<SpawnableData>& spawns) {
    std::vector<std::string> ids;
    for (const auto& spawn : spawns) {
        ids.push_back(spawn.Identifier());
    }
    return ids;
}

class ItemCreatorNextLevelInfoTest : public ::testing::Test {
protected:
    // Declared before the controller because members are initialised in declaration order and the
    // controller takes this pointer.
    std::shared_ptr<ItemSettingsAggregate> settings = std::make_shared<ItemSettingsAggregate>(
        std::vector<std::shared_ptr<ItemData>>{Row("Tool1", "Tool", 1), Row("Tool2", "Tool", 2),
                                               Row("Tool3", "Tool", 3), Row("Plant1", "Plant", 1)});
    ItemCreatorNextLevelInfoController controller{settings};
};

TEST_F(ItemCreatorNextLevelInfoTest, RechargeAndCapacityCountOnlyWhenStrictlyBetterAndNotAChest) {
    struct Case {
        int recharge, count;
        bool chest, faster, larger;
    };
    // Against 60 and 5, the first case wins on both counts, equal values win on neither, and the
    // chest gets no credit although 10 and 9 would beat both.
    for (const auto& c : std::vector<Case>{
             {50, 6, false, true, true}, {60, 5, false, false, false}, {10, 9, true, false, false}}) {
        const auto answer =
            controller.GetImprovements(Generator(60, 5, {}), Generator(c.recharge, c.count, {}, {}, c.chest));
        EXPECT_EQ(answer.IsFasterRecharge(), c.faster) << c.recharge;
        EXPECT_EQ(answer.IsIncreasedCapacity(), c.larger) << c.count;
    }
}

TEST_F(ItemCreatorNextLevelInfoTest, NewOutputsAreHigherLevelsNewChainsAndNewResources) {
    // The source makes only Tool2, so Tool1 is lower and Tool2 equal, and both drop out. Tool3 is
    // higher, Plant1 belongs to a chain the source lacks and keeps its duplicate, Gone is not in
    // the settings, and RES_a is already produced.
    const auto source = Generator(60, 5, {"Tool2"}, {"RES_a"});
    const auto target =
        Generator(60, 5, {"Tool1", "Tool2", "Tool3", "Plant1", "Plant1", "Gone"}, {"RES_a", "RES_x"});
    const auto answer = controller.GetImprovements(source, target);
    EXPECT_EQ(Ids(answer.SpawnImprovements()),
              (std::vector<std::string>{"Tool3", "Plant1", "Plant1", "RES_x"}));
    // Read again, it is worked out again.
    target->SetSpawnables({"Tool3"});
    // Only the target's item list was changed, so RES_x remains from its spawner attribute. The
    // answer must keep reading the target itself, not a list taken when the answer was made.
    EXPECT_EQ(Ids(answer.SpawnImprovements()), (std::vector<std::string>{"Tool3", "RES_x"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
