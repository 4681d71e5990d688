/*
 * Shows that the manager's own frame update refreshes the board when the second changes, watched
 * through an item whose decay has come due. Both tests let 61 seconds pass against a decay of 60,
 * and they differ in whether the manager was set up before or after that time went by. The item's
 * id at cell 5 tells whether a refresh took place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Data/DecayAttribute.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::PlayerResources {
namespace {

// The resource manager drives the board's once-per-second refresh: a milk that turns into a tool after
// 60 s shows it only when the manager's frame sees the second change.
class ResourceManagerBoardTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Milk1", "Milk", 1, [](ItemData& d) {
            auto decay = std::make_shared<Gameplay::Data::DecayAttribute>();
            decay->SetIsEnabled(true);
            decay->DecayTimeInSeconds = 60;
            decay->ResultItemId = "Tool2";
            d.DecayAttribute = decay;
        });
        // The decay result is looked up by id, so this item has to be defined as well.
        Define("Tool2", "Tool", 2);
        ASSERT_NE(Manager().AddItem(5, *Manager().SearchDataByString("Milk1")), nullptr);
        manager = &Platform::Engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
    }

    ResourceManager* manager = nullptr;
};

TEST_F(ResourceManagerBoardTest, ANewSecondRefreshesTheBoardItems) {
    // The item manager is the only collaborator given, so the frame must cope with the others
    // being null. The fixture owns it, hence the non-owning pointer.
    manager->Setup(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   Platform::Di::NonOwning<Board::IItemManager>(&Manager()));
    AdvanceSeconds(61);
    RunFrame();
    EXPECT_EQ(IdAt(5), "Tool2");
}

TEST_F(ResourceManagerBoardTest, NothingIsRefreshedWithinTheSameSecondOrBeforeSetUp) {
    // The decay is already due here; only the set-up is missing.
    AdvanceSeconds(61);
    RunFrame();
    EXPECT_EQ(IdAt(5), "Milk1") << "not set up yet";

    manager->Setup(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   Platform::Di::NonOwning<Board::IItemManager>(&Manager()));
    AdvanceSeconds(0.2);  // the set-up took this second
    RunFrame();
    // Still the old item although it is overdue, because no new second has begun since the set-up.
    EXPECT_EQ(IdAt(5), "Milk1");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources
