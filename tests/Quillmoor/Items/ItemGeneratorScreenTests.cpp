/*
 * Opens the generator info screen on made-up generators and checks its two parts: the rows of
 * icons for what the generator creates, and the block that shows what its next level adds. Tests
 * define items first, call Start, then open the screen and read the icons or ids back from the
 * widgets. Generators share the type "Box", so levels 1 and 2 form a chain, and the screen is
 * given one level and finds the next by itself. Recharge time and capacity have equal defaults, so
 * a difference appears only where a test asks for it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemScreensTestSupport.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Data/SpawnerAttribute.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/Items/UI/ItemCreatesPresenter.h"
#include "Quillmoor/Items/UI/ItemCreatorInfoUIHandle.h"
#include "Quillmoor/Items/UI/ItemCreatorInfoUIRoot.h"
#include "Quillmoor/Items/UI/ItemCreatorNextLevelInfoPresenter.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/SpawnableDataReactiveCollectionView.h"

namespace Tarnwick::Quillmoor::Items::Tests {
namespace {

using Platform::Engine::LogType;
using UI::ItemCreatorInfoUIRoot;
using ResourceType = Gameplay::Data::SpawnableData::ResourceTypeEnum;

class ItemGeneratorScreenTest : public ItemScreensFixture {
protected:
    // A generator "Box<level>" producing the items "Out1" to "Out<outputs>".
    ItemPtr Generator(int level, int outputs, int rechargeTime = 60, int itemCount = 5) {
        // The outputs are listed by id only. DefineOutputs must add the matching items, and it may
        // add more than one generator uses.
        auto box = Add(Define("Box" + std::to_string(level), "Box", level));
        box->SetIsSpawner(true);
        box->SetRechargeTime(rechargeTime);
        box->SetItemCount(itemCount);
        std::vector<std::string> ids;
        for (int index = 1; index <= outputs; ++index) {
            ids.push_back("Out" + std::to_string(index));
        }
        box->SetSpawnables(ids);
        return box;
    }
    void DefineOutputs(int count) {
        for (int index = 1; index <= count; ++index) {
            // Each output gets a type of its own at level 1, so no output is a higher level of
            // another and what is new depends only on which ids the generators list.
            Add(Define("Out" + std::to_string(index), "Out" + std::to_string(index), 1));
        }
    }
    static std::vector<std::string> Icons(
        const Platform::Engine::ObjectRef<Platform::Ui::HorizontalLayoutGroup>& row) {
        std::vector<std::string> icons;
        // A hidden row counts as empty even if it still has children, so the row sizes in the
        // tests describe what the player sees.
        if (!row->GetGameObject().ActiveSelf()) {
            return icons;
        }
        const auto& transform = row->GetTransform();
        for (int index = 0; index < transform.ChildCount(); ++index) {
            const auto* icon = transform.GetChild(index)->GetGameObject().GetComponent<SimpleItemPresenter>();
            icons.push_back(icon->Icon->GetSprite() ? icon->Icon->GetSprite()->Key() : "<none>");
        }
        return icons;
    }
    // The outputs the next-level block shows, by item id.
    static std::vector<std::string> NewOutputs(const UI::ItemCreatorNextLevelInfoPresenter& block) {
        std::vector<std::string> ids;
        const auto& shown = block.SpawnImprovements();
        for (int index = 0; index < shown.Count(); ++index) {
            ids.push_back(shown[index]->Identifier());
        }
        return ids;
    }
};

// The number of outputs and how many icons each row should then hold.
struct RowsCase {
    int outputs;
    std::size_t firstRow;
    std::size_t secondRow;
};

class ItemCreatesRowsTest : public ItemGeneratorScreenTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(ItemCreatesRowsTest, SixOrFewerFillOneRowMoreSplitWithTheLargerHalfOnTop) {
    DefineOutputs(GetParam().outputs);
    auto box = Generator(1, GetParam().outputs);
    Start();
    auto& screen = Open<ItemCreatorInfoUIRoot>(box);
    const auto first = Icons(screen.ItemCreatesPresenter->FirstRow);
    const auto second = Icons(screen.ItemCreatesPresenter->SecondRow);
    EXPECT_EQ(first.size(), GetParam().firstRow);
    EXPECT_EQ(second.size(), GetParam().secondRow);
    EXPECT_EQ(first.front(), "Out1");
    // Whichever row is the last one in use must end with the last output, so together with the
    // sizes this shows that the order runs on from the first row to the second.
    EXPECT_EQ(second.empty() ? first.back() : second.back(), "Out" + std::to_string(GetParam().outputs));
    // The row function has to agree with the layout on screen. With 7 outputs, indexes 0 to 3
    // belong to row 0 and 4 to 6 to row 1.
    for (int index = 0; index < GetParam().outputs; ++index) {
        EXPECT_EQ(UI::ItemCreatesPresenter::GetRow(index, GetParam().outputs),
                  static_cast<std::size_t>(index) < GetParam().firstRow ? 0 : 1);
    }
}

// Six is the last count that fits one row. From seven on, the top row takes half rounded up: 7
// gives 4 and 3, 9 gives 5 and 4.
INSTANTIATE_TEST_SUITE_P(Outputs, ItemCreatesRowsTest,
                         ::testing::Values(RowsCase{1, 1, 0}, RowsCase{6, 6, 0}, RowsCase{7, 4, 3},
                                           RowsCase{8, 4, 4}, RowsCase{9, 5, 4}),
                         [](const auto& info) { return std::to_string(info.param.outputs); });

TEST_F(ItemGeneratorScreenTest, OutputsWithoutAPictureAreLeftOutAndResourcesFollowEachIdOnce) {
    DefineOutputs(3);
    withoutSprite = {"Out2"};
    auto box = Generator(1, 3);
    // Seven entries come down to three icons. Out2 has no sprite, the second Out1 and the second
    // HC repeat an id although the HC amounts differ, and RES_Nails brings no icon either. What is
    // left keeps its order, items before resources.
    box->SetSpawnables({"Out1", "Out2", "Out3", "Out1"});
    auto attribute = std::make_shared<Gameplay::Data::SpawnerAttribute>();
    attribute->Spawns = {Gameplay::Data::SpawnableData("HC", 1, ResourceType::Res, 1),
                         Gameplay::Data::SpawnableData("RES_Nails", 1, ResourceType::Res, 1),
                         Gameplay::Data::SpawnableData("HC", 2, ResourceType::Res, 1)};
    box->SpawnerAttribute = attribute;
    Start();
    auto& screen = Open<ItemCreatorInfoUIRoot>(box);
    EXPECT_EQ(Icons(screen.ItemCreatesPresenter->FirstRow),
              (std::vector<std::string>{"Out1", "Out3", "Resources/Gems"}));
    EXPECT_FALSE(screen.ItemCreatesPresenter->SecondRow->GetGameObject().ActiveSelf());
}

TEST_F(ItemGeneratorScreenTest, ANextLevelThatOnlyAddsOutputsShowsUpToSixAndNoGeneralImprovement) {
    DefineOutputs(9);
    auto box = Generator(1, 1);
    // Level 2 produces Out1 to Out9, of which Out1 is already known. Eight outputs are new and the
    // block stops at six, Out2 to Out7. Recharge and capacity are the same, so the general
    // improvements stay hidden.
    Generator(2, 9);
    Start();
    auto& block = *Open<ItemCreatorInfoUIRoot>(box).ItemCreatorNextLevelInfoPresenter;
    EXPECT_TRUE(block.GetGameObject().ActiveSelf());
    EXPECT_FALSE(block.ImprovementsContainer->ActiveSelf());
    EXPECT_EQ(NewOutputs(block), (std::vector<std::string>{"Out2", "Out3", "Out4", "Out5", "Out6", "Out7"}));
    EXPECT_TRUE(block.SpawnablesCollectionView->GetGameObject().ActiveSelf());
    EXPECT_EQ(block.SpawnablesCollectionView->GetTransform().ChildCount(), 6);
}

TEST_F(ItemGeneratorScreenTest, ANewItemOutputShowsItsPictureAndANewResourceItsAmount) {
    DefineOutputs(2);
    auto box = Generator(1, 1);
    auto next = Generator(2, 2);
    auto attribute = std::make_shared<Gameplay::Data::SpawnerAttribute>();
    attribute->Spawns = {Gameplay::Data::SpawnableData("RES_Nails", 3, ResourceType::Res, 1)};
    next->SpawnerAttribute = attribute;
    Start();
    auto& block = *Open<ItemCreatorInfoUIRoot>(box).ItemCreatorNextLevelInfoPresenter;
    ASSERT_EQ(NewOutputs(block), (std::vector<std::string>{"Out2", "RES_Nails"}));
    const auto& views = block.SpawnablesCollectionView->GetTransform();
    // The two views are of different kinds, so the collection has to choose the presenter by the
    // kind of output: an item view first, then a resource view that also carries the amount.
    ASSERT_EQ(views.ChildCount(), 2);
    const auto* item = views.GetChild(0)->GetGameObject().GetComponent<SimpleItemPresenter>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Icon->GetSprite()->Key(), "Out2");
    const auto* resource = views.GetChild(1)->GetGameObject().GetComponent<SimpleResourcePresenter>();
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->ResourceIdentifier(), "RES_Nails");
    EXPECT_EQ(resource->Amount->GetText(), "3");
    EXPECT_TRUE(views.GetChild(1)->GetGameObject().ActiveSelf());
}

TEST_F(ItemGeneratorScreenTest, AFasterRechargeLeavesRoomForTwoNewOutputs) {
    DefineOutputs(5);
    auto box = Generator(1, 1, 60);
    // Recharge drops from 60 to 30, which shows the general improvements and leaves less room. Of
    // the four new outputs, Out2 to Out5, only the first two appear.
    Generator(2, 5, 30);
    Start();
    auto& block = *Open<ItemCreatorInfoUIRoot>(box).ItemCreatorNextLevelInfoPresenter;
    EXPECT_TRUE(block.ImprovementsContainer->ActiveSelf());
    EXPECT_TRUE(block.FasterRechargeImprovement->ActiveSelf());
    EXPECT_FALSE(block.IncreasedCapacityImprovement->ActiveSelf());
    EXPECT_EQ(NewOutputs(block), (std::vector<std::string>{"Out2", "Out3"}));
}

TEST_F(ItemGeneratorScreenTest, ALargerCapacityAloneShowsTheBlockWithoutOutputs) {
    DefineOutputs(1);
    auto box = Generator(1, 1, 60, 5);
    // Capacity grows from 5 to 8 with the same recharge and the same single output. One
    // improvement is enough to show the block, even with no output to list.
    Generator(2, 1, 60, 8);
    Start();
    auto& block = *Open<ItemCreatorInfoUIRoot>(box).ItemCreatorNextLevelInfoPresenter;
    EXPECT_TRUE(block.GetGameObject().ActiveSelf());
    EXPECT_TRUE(block.IncreasedCapacityImprovement->ActiveSelf());
    EXPECT_FALSE(block.FasterRechargeImprovement->ActiveSelf());
    EXPECT_TRUE(NewOutputs(block).empty());
}

TEST_F(ItemGeneratorScreenTest, TheTopOfTheChainHasNoNextLevelBlock) {
    DefineOutputs(2);
    Generator(1, 1);
    // The screen is opened on level 2, the highest one defined, so there is nothing to compare it
    // with and the whole block is hidden.
    auto top = Generator(2, 2);
    Start();
    auto& block = *Open<ItemCreatorInfoUIRoot>(top).ItemCreatorNextLevelInfoPresenter;
    EXPECT_FALSE(block.GetGameObject().ActiveSelf());
}

// Outputs of no kind come only from a broken table; the comparison is stood in for here.
class OutputsOfNoKind final : public IItemCreatorNextLevelInfoController {
public:
    [[nodiscard]] ItemCreatorNextLevelImprovements GetImprovements(
        std::shared_ptr<const Gameplay::Data::IItemData> /*itemData*/,
        std::shared_ptr<const Gameplay::Data::IItemData> /*nextLevelItem*/) const override {
        // The outputs are passed as a function, not as a list, so they are produced when the block
        // asks for them. The entry without a kind sits in the middle to show that the entries
        // after it are still handled.
        return ItemCreatorNextLevelImprovements(false, false, [] {
            return ItemCreatorNextLevelImprovements::SpawnList{
                Gameplay::Data::SpawnableData("Out1", 1, ResourceType::Item, 1),
                Gameplay::Data::SpawnableData("Mystery", 1, ResourceType::None, 1),
                Gameplay::Data::SpawnableData("Out2", 1, ResourceType::Item, 1)};
        });
    }
};

TEST_F(ItemGeneratorScreenTest, AnOutputOfNoKindIsLeftOutWithOneErrorAndTheOthersAreShown) {
    DefineOutputs(2);
    auto box = Generator(1, 1);
    Generator(2, 2);
    Start();
    // The handle is built by hand here because it has to carry the substitute comparison. Box 2 is
    // still needed: without a next level the block would be hidden.
    uiRoots->ShowUI<ItemCreatorInfoUIRoot>(
        std::make_shared<UI::ItemCreatorInfoUIHandle>(box, "Items/Box/ChainName", discovery,
                                                      std::make_shared<OutputsOfNoKind>(), settings),
        cts.Token(), {}, true);
    WaitForIdle<ItemCreatorInfoUIRoot>();
    auto& block = *Top<ItemCreatorInfoUIRoot>().ItemCreatorNextLevelInfoPresenter;
    EXPECT_EQ(NewOutputs(block), (std::vector<std::string>{"Out1", "Out2"}));
    EXPECT_EQ(block.SpawnablesCollectionView->GetTransform().ChildCount(), 2);
    // The first count covers exceptions with any text and the second only the expected one, so
    // together they rule out further errors. The message names Box2, the level whose outputs are
    // being shown, not the generator that was opened.
    EXPECT_EQ(Logs().Count(LogType::Exception), 1);
    EXPECT_EQ(Logs().Count(LogType::Exception, "The generator Box2 has the output 'Mystery'"), 1);
    EXPECT_TRUE(unobserved.empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items::Tests
