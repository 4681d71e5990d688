#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ItemsTestSupport.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemCreatorNextLevelInfoController.h"
#include "Quillmoor/Items/ItemDiscoveryController.h"
#include "Quillmoor/Items/ItemSourceInfoController.h"
#include "Quillmoor/Items/ItemsInstaller.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

TEST(ItemsInstallerBindingsTest, DiscoveryAndSourcesWorkWithoutTheTaskAndShopServices) {
    const auto container = Platform::Di::Container::Create();
    auto saves = std::make_shared<Tests::ItemsSaveController>();
    container->Bind<GameSave::IGameSaveController>().FromInstance(saves);
    ItemsInstaller installer(std::make_shared<const std::string>(
        R"({"ItemData":[{"Identifier":"Tool1","Type":"Tool","Level":1},{"Identifier":"Box1","Type":"Box","Level":1,"Spawnables":["Tool1"]}]})"));
    installer.InstallBindings(*container);

    const auto discovery = container->Resolve<IItemDiscoveryController>();
    EXPECT_EQ(discovery, container->Resolve<ItemDiscoveryController>());
    Gameplay::Data::ItemData tool;
    tool.Identifier = "Tool1";
    tool.SetType("Tool");
    tool.SetLevel(1);
    EXPECT_FALSE(discovery->IsItemRevealed(tool));
    discovery->SetItemDiscovered(tool);
    EXPECT_TRUE(discovery->IsItemDiscovered(tool));

    const auto sources = container->Resolve<IItemSourceInfoController>()->GetItemSources("Tool1");
    ASSERT_EQ(sources.size(), 1U);
    EXPECT_EQ(sources[0]->ID(), "Box1");
    EXPECT_EQ(container->Resolve<ItemCreatorNextLevelInfoController>(),
              container->Resolve<ItemCreatorNextLevelInfoController>());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
