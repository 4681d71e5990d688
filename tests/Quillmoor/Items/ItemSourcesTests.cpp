/*
 * Opens the info screen of an item and checks the block that shows where the item comes from: how
 * many icons appear, which sprites they carry, how they are coloured and when the block hides. A
 * test fills the discovery fake first, then calls SourceIcons, which builds the items, starts the
 * screen and reads the icons back. The last test uses the presenter alone, without a screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemScreensTestSupport.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/Items/UI/ItemInfoUIRoot.h"
#include "Quillmoor/Items/UI/ItemSourcesInfoPresenter.h"

namespace Tarnwick::Quillmoor::Items::Tests {
namespace {

using UI::ItemInfoUIRoot;

class ItemSourcesTest : public ItemScreensFixture {
protected:
    // The source icons of Tool1's screen, as the sprite each shows, in order.
    std::vector<std::string> SourceIcons(int sourceCount) {
        // Tool1 is added ahead of its generators so that it is items[0], the item whose screen is
        // opened below.
        Add(Define("Tool1", "Tool", 1));
        for (int index = 1; index <= sourceCount; ++index) {
            // Each generator gets a type of its own, so no two of them belong to the same chain.
            auto generator = Add(Define("Box" + std::to_string(index), "Box" + std::to_string(index), 1));
            sources->sources.push_back(generator);
        }
        Start();
        screen_ = &Open<ItemInfoUIRoot>(items[0]);
        std::vector<std::string> icons;
        const auto& row = screen_->ItemSourcesInfoPresenter->SourceItemsView->GetTransform();
        for (int index = 0; index < row.ChildCount(); ++index) {
            const auto* icon = row.GetChild(index)->GetGameObject().GetComponent<SimpleItemPresenter>();
            icons.push_back(icon->Icon->GetSprite() ? icon->Icon->GetSprite()->Key() : "<none>");
        }
        return icons;
    }
    [[nodiscard]] bool BlockShown() const {
        return screen_->ItemSourcesInfoPresenter->GetGameObject().ActiveSelf();
    }

    ItemInfoUIRoot* screen_ = nullptr;
};

TEST_F(ItemSourcesTest, NoSourcesHideTheBlock) {
    EXPECT_TRUE(SourceIcons(0).empty());
    EXPECT_FALSE(BlockShown());
}

TEST_F(ItemSourcesTest, SevenSourcesShowTheFirstFive) {
    discovery->discovered = {"Box1", "Box2", "Box3", "Box4", "Box5", "Box6", "Box7"};
    // Seven sources are offered and all are discovered, so the cut after Box5 comes from the limit
    // of five icons alone.
    EXPECT_EQ(SourceIcons(7), (std::vector<std::string>{"Box1", "Box2", "Box3", "Box4", "Box5"}));
    EXPECT_TRUE(BlockShown());
}

TEST_F(ItemSourcesTest, ASourceThePlayerHasNotDiscoveredIsABlackSilhouette) {
    discovery->discovered = {"Box1"};
    // The undiscovered Box2 still carries its own sprite; only the colour checked below tells the
    // two apart.
    EXPECT_EQ(SourceIcons(2), (std::vector<std::string>{"Box1", "Box2"}));
    const auto& row = screen_->ItemSourcesInfoPresenter->SourceItemsView->GetTransform();
    const auto colourOf = [&row](int index) {
        return row.GetChild(index)->GetGameObject().GetComponent<SimpleItemPresenter>()->Icon->GetColor();
    };
    EXPECT_EQ(colourOf(0), Platform::Ui::Color::White());
    // Alpha stays at 1, so the shape is drawn solid black and not made transparent.
    EXPECT_EQ(colourOf(1), Platform::Ui::Color(0, 0, 0, 1));
}

TEST_F(ItemSourcesTest, WithoutADiscoveryControllerEverySourceCountsAsDiscovered) {
    auto& block = Platform::Engine::GameObject::Create("Sources", &Root())
                      ->AddComponent<UI::ItemSourcesInfoPresenter>();
    // Init has not been called yet, so there is no controller to ask and the item counts as
    // discovered.
    EXPECT_TRUE(block.IsItemDiscovered(*Define("Box1", "Box", 1)));
    // The same item turns undiscovered once a controller is present, because nothing was added to
    // its discovered ids.
    block.Init(discovery);
    EXPECT_FALSE(block.IsItemDiscovered(*Define("Box1", "Box", 1)));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items::Tests
