/*
 * Checks that the board makes itself known to the two item proxies and withdraws when it is
 * destroyed. One test wires everything through a dependency container, the other through the
 * fixture's services and Rebind. Both question the proxies directly, since those can answer only
 * while a board is registered.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Di/Container.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/ItemsConfig.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemAggregateProxy.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/ViewDataProxy.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Gameplay::Data::ItemData;

class ItemManagerContextTest : public Platform::Testing::BoardFixture {};

// The game context injects the scene's board rules object: the proxies then reach the board.
TEST_F(ItemManagerContextTest, InjectionRegistersTheBoardWithTheProxies) {
    auto tool = std::make_shared<ItemData>();
    tool->Identifier = "Tool1";
    tool->SetType("Tool");
    tool->SetLevel(1);
    const std::vector<std::shared_ptr<ItemData>> items{tool};
    const auto container = Platform::Di::Container::Create();
    container->Bind<GameSave::IGameSaveController>().FromInstance(saveController);
    container->Bind<Gameplay::Data::IItemsConfig>().FromInstance(
        std::make_shared<Gameplay::Data::ItemsConfig>(items));
    container->Bind<Items::IItemSettingsAggregate>().FromInstance(
        std::make_shared<Items::ItemSettingsAggregate>(items));
    // The proxy is given the save controller but no board; it learns of the board during Inject.
    auto aggregateProxy = std::make_shared<Items::ItemAggregateProxy>(saveController);
    auto viewProxy = std::make_shared<Items::ViewDataProxy>();
    container->Bind<Items::ItemAggregateProxy>().FromInstance(aggregateProxy);
    container->Bind<Items::ViewDataProxy>().FromInstance(viewProxy);

    // Every binding has to be in place before this call, which resolves the board's dependencies
    // from the container.
    container->Inject(Manager());

    // Drops warnings logged during set-up, so the zero expected below covers just the proxy calls.
    Logs().Clear();
    EXPECT_EQ(aggregateProxy->GetItemLevel("Tool1"), 1);
    // Two boards of 63 cells make 126, with empty cells included.
    EXPECT_EQ(viewProxy->GetBoardState().size(), 126U);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning), 0);
    // The catalogue is replaced by the bound list, not added to, and holds the very same object.
    ASSERT_EQ(Manager().ItemDatas().size(), 1U);
    EXPECT_EQ(Manager().ItemDatas()[0], tool);
    // Nothing above binds resources, yet the board must still have them after injection.
    EXPECT_NE(Manager().Services().resources, nullptr);
}

TEST_F(ItemManagerContextTest, TheProxiesForgetTheBoardWhenItGoes) {
    auto aggregateProxy = std::make_shared<Items::ItemAggregateProxy>(saveController);
    services.itemAggregateProxy = aggregateProxy;
    Rebind();
    EXPECT_EQ(aggregateProxy->GetItemId("Energy", 1), "Energy1");

    // Destroys the board at once, so its withdrawal is complete before the next line. The test's
    // own pointer keeps the proxy alive beyond the board.
    Platform::Engine::Object::DestroyImmediate(&Manager().GetGameObject());

    Logs().Clear();
    // Without a board the same question gives an empty id and one warning instead of a crash.
    EXPECT_EQ(aggregateProxy->GetItemId("Energy", 1), "");
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "before the board registered"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
