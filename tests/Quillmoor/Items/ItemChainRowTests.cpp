/*
 * Checks how the item info screen lays out an item's chain: which entries are shown, where arrows
 * join them, which one is highlighted and how unseen levels are drawn. Row adds the items, starts
 * the fixture, opens the screen and returns its entries. What the player has discovered must be
 * set before that, as the entries are inspected right after opening. The grid has four columns and
 * twelve entries whatever the length of the chain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemScreensTestSupport.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Items/StarLevelPresenter.h"
#include "Quillmoor/Items/UI/ChainLinkPartPresenter.h"
#include "Quillmoor/Items/UI/ItemChainPresenter.h"
#include "Quillmoor/Items/UI/ItemInfoUIRoot.h"

namespace Tarnwick::Quillmoor::Items::Tests {
namespace {

using UI::ChainLinkPartPresenter;
using UI::ItemInfoUIRoot;

class ItemChainRowTest : public ItemScreensFixture {
protected:
    // The screen of `target` over a "Tool" chain of `length` levels.
    std::vector<ChainLinkPartPresenter*> Row(int length, int target) {
        for (const auto& item : Chain("Tool", length)) {
            Add(item);
        }
        Start();
        auto& screen = Open<ItemInfoUIRoot>(items[static_cast<std::size_t>(target - 1)]);
        std::vector<ChainLinkPartPresenter*> entries;
        for (const auto& entry : screen.ItemChainPresenter->Presenters) {
            entries.push_back(entry.Get());
        }
        return entries;
    }
    // Looks at the object's own flag and not at its parents, so a part inside a hidden entry can
    // still report that it is shown.
    static bool Shown(const ChainLinkPartPresenter* entry) { return entry->GetGameObject().ActiveSelf(); }
    template <class T>
    static bool Shown(const Platform::Engine::ObjectRef<T>& part) {
        return part->GetGameObject().ActiveSelf();
    }
    // A reference to a GameObject has the flag itself and no owner to ask. This plain overload is
    // preferred over the template above, which goes through the component's object.
    static bool Shown(const Platform::Engine::ObjectRef<Platform::Engine::GameObject>& part) {
        return part->ActiveSelf();
    }
    static std::string SpriteOf(const ChainLinkPartPresenter* entry) {
        const auto& sprite = entry->Item->GetSprite();
        // An entry with no sprite gives a readable marker, so a failed comparison prints text
        // instead of dereferencing null.
        return sprite ? sprite->Key() : "<none>";
    }
};

TEST_F(ItemChainRowTest, FourColumnsAndSixLevelsJoinNeighboursWithinARowAndHighlightTheItem) {
    discovery->discovered = {"Tool1", "Tool2", "Tool3", "Tool4", "Tool5", "Tool6"};
    const auto entries = Row(6, 3);
    ASSERT_EQ(entries.size(), 12U);

    std::vector<bool> arrows;
    std::vector<std::string> numbers;
    std::vector<bool> selected;
    for (int index = 0; index < 6; ++index) {
        const auto* entry = entries[static_cast<std::size_t>(index)];
        EXPECT_TRUE(Shown(entry));
        arrows.push_back(Shown(entry->Arrow));
        numbers.push_back(entry->ItemNumberLabel->GetText());
        selected.push_back(Shown(entry->SelectedObject) && Shown(entry->SelectedObjectBackground));
        // The line above joins both parts with "and", which would hide a state where just one of
        // them is on; this check catches that.
        EXPECT_EQ(Shown(entry->SelectedObject), Shown(entry->SelectedObjectBackground));
        EXPECT_TRUE(Shown(entry->ItemNumberLabel));
        EXPECT_EQ(SpriteOf(entry), "Tool" + std::to_string(index + 1));
    }
    // An arrow leads to the next level in the same row. Index 3 ends the first row of four and
    // index 5 is the last level, so those two have none.
    EXPECT_EQ(arrows, (std::vector<bool>{true, true, true, false, true, false}));
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(selected, (std::vector<bool>{false, false, true, false, false, false}));
    for (std::size_t index = 6; index < entries.size(); ++index) {
        EXPECT_FALSE(Shown(entries[index])) << index;
    }
}

TEST_F(ItemChainRowTest, ALevelThePlayerHasNotSeenIsAGreyQuestionMarkUnlessATaskWantsIt) {
    // Tool2 is neither discovered nor revealed and turns into the question mark, while Tool3 is
    // revealed without being discovered and keeps its own sprite.
    discovery->discovered = {"Tool1"};
    discovery->revealed = {"Tool3"};
    const auto entries = Row(3, 1);
    const Platform::Ui::Color grey(0.7F, 0.7F, 0.7F, 1);

    EXPECT_EQ(entries[1]->Item->GetSprite(), entries[1]->UndiscoveredIcon);
    // Without this, the comparison above would also pass if both sprites were null.
    EXPECT_NE(entries[1]->UndiscoveredIcon, nullptr);
    EXPECT_EQ(entries[1]->Item->GetColor(), grey);
    for (const auto* known : {entries[0], entries[2]}) {
        EXPECT_EQ(known->Item->GetColor(), Platform::Ui::Color::White());
    }
    EXPECT_EQ(SpriteOf(entries[2]), "Tool3") << "a wanted level is drawn as itself";
    EXPECT_TRUE(Shown(entries[1])) << "greyed, not hidden";
}

class ItemChainStarTest : public ItemChainRowTest, public ::testing::WithParamInterface<bool> {};

// The star of level 5 teases once level 3 is seen.
TEST_P(ItemChainStarTest, IsHiddenUntilItsTeasingLevelIsSeenThenShowsItsBadgeForItsNumber) {
    const bool teased = GetParam();
    discovery->discovered =
        teased ? std::set<std::string>{"Tool1", "Tool2", "Tool3"} : std::set<std::string>{"Tool1", "Tool2"};
    // The chain is added by hand and not through Row, because its fifth item has to carry a star.
    for (int level = 1; level <= 4; ++level) {
        Add(Define("Tool" + std::to_string(level), "Tool", level));
    }
    Add(WithStar(Define("Tool5", "Tool", 5), 2));
    Start();
    auto& screen = Open<ItemInfoUIRoot>(items[0]);
    // Entries count from 0, so index 4 is the star at level 5 and index 3 is the plain level 4
    // before it.
    const ChainLinkPartPresenter* star = screen.ItemChainPresenter->Presenters[4].Get();
    const ChainLinkPartPresenter* plain = screen.ItemChainPresenter->Presenters[3].Get();
    EXPECT_EQ(Shown(star), teased);
    EXPECT_FALSE(Shown(plain->StarLevelPresenter));
    EXPECT_TRUE(Shown(plain->ItemNumberLabel));
    EXPECT_FALSE(Shown(plain->Arrow)) << "the end of a grid row";
    if (teased) {
        EXPECT_FALSE(Shown(star->ItemNumberLabel));
        EXPECT_TRUE(Shown(star->StarLevelPresenter));
        // The badge shows the star number 2 given above and not the chain level 5; the ordinary
        // number label is hidden in its place.
        EXPECT_EQ(star->StarLevelPresenter->StarLevelLabel->GetText(), "2");
        EXPECT_FALSE(Shown(star->Arrow)) << "the end of the chain";
    }
}

// Runs the star test once for each value and names the runs Seen and NotSeen instead of by index.
INSTANTIATE_TEST_SUITE_P(TeasingLevel, ItemChainStarTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Seen" : "NotSeen"; });

TEST_F(ItemChainRowTest, AShortChainHidesTheSpareEntries) {
    const auto entries = Row(3, 2);
    std::vector<bool> shown;
    for (const auto* entry : entries) {
        shown.push_back(Shown(entry));
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false, false, false, false, false,
                                        false, false}));
    // Level 3 sits at index 2, in the middle of a row, so its arrow is hidden because the chain
    // ends there and not because of the grid.
    EXPECT_FALSE(Shown(entries[2]->Arrow));
}

TEST_F(ItemChainRowTest, ALongChainShowsItsFirstTwelveLevels) {
    // With 14 levels, 13 and 14 have no entry. Opening level 14 therefore leaves the last entry
    // without a highlight, and it has no arrow even though the chain goes on.
    const auto entries = Row(14, 14);
    ASSERT_EQ(entries.size(), 12U);
    EXPECT_EQ(entries[11]->ItemNumberLabel->GetText(), "12");
    EXPECT_TRUE(Shown(entries[11]));
    EXPECT_FALSE(Shown(entries[11]->Arrow)) << "the end of the last grid row";
    EXPECT_FALSE(Shown(entries[11]->SelectedObject)) << "level 14 is past the shown entries";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items::Tests
