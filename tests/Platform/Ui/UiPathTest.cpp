/*
 * Checks how a slash-separated path finds an object in the scene and how an object's full path is
 * written back. The scene repeats its names on purpose, so the tests can tell a strict walk from a
 * root apart from a looser match that may skip levels, and can see which of several matches wins.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/UiPath.h"
#include "Support/EngineFixture.h"

namespace {

using Platform::Engine::GameObject;
using Platform::Ui::UiPath;

// A board as the game lays it out: the tiles and, in a layer of their own, the icons in slots named like
// their tiles.
class UiPathTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* canvas = GameObject::Create("MainCanvas");
        for (const char* name : {"Board0", "Board1"}) {
            // Each board gets a "Page" parent of its own, so the canvas has two children of that
            // name.
            auto* board = GameObject::Create(
                name, &GameObject::Create("Page", &canvas->GetTransform())->GetTransform());
            auto* tiles = GameObject::Create("Tiles", &board->GetTransform());
            auto* items = GameObject::Create("Items", &board->GetTransform());
            for (int i = 0; i < 3; ++i) {
                // The same tile name is used under Tiles and under Items, which makes a path such
                // as "Board0/Tile_1" ambiguous.
                const std::string tile = "Tile_" + std::to_string(i);
                GameObject::Create(tile, &tiles->GetTransform());
                GameObject::Create("ItemVisual",
                                   &GameObject::Create(tile, &items->GetTransform())->GetTransform());
            }
        }
    }
};

TEST_F(UiPathTest, APathFromASceneRootIsFollowedChildByChild) {
    auto* icon = UiPath::Find("MainCanvas/Page/Board0/Items/Tile_2/ItemVisual");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(UiPath::Of(*icon), "MainCanvas/Page/Board0/Items/Tile_2/ItemVisual");
    // Board0 is not a direct child of the canvas, so the strict walk fails and the skipped "Page"
    // is filled in by the looser match.
    EXPECT_EQ(UiPath::Of(*UiPath::Find("MainCanvas/Board0")), "MainCanvas/Page/Board0")
        << "a path that leads nowhere from its root is a chain of names";
}

TEST_F(UiPathTest, APathFromNoRootIsAChainOfNamesAtAnyDepth) {
    auto* tile = UiPath::Find("Board1/Tile_2");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(UiPath::Of(*tile), "MainCanvas/Page/Board1/Tiles/Tile_2") << "the first in hierarchy order";
    // The first Tile_2, under Tiles, has no ItemVisual. The search must go past it to the one
    // under Items.
    auto* icon = UiPath::Find("Board1/Tile_2/ItemVisual");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(UiPath::Of(*icon), "MainCanvas/Page/Board1/Items/Tile_2/ItemVisual");
    EXPECT_EQ(UiPath::Find("Board1/Tile_3"), nullptr);
    EXPECT_EQ(UiPath::Find("Tile_2/Board1"), nullptr) << "names keep their order";
}

TEST_F(UiPathTest, AnActiveMatchIsPreferred) {
    // The tile under Tiles would win by order; once it is inactive, the active one under Items is
    // taken.
    UiPath::Find("Board0/Tiles/Tile_1")->SetActive(false);
    EXPECT_EQ(UiPath::Of(*UiPath::Find("Board0/Tile_1")), "MainCanvas/Page/Board0/Items/Tile_1");
}

}  // namespace
