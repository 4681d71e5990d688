/*
 * Drives the main screen's info object against the real board and checks the effects it has on the
 * cells, the backpack, the sounds, the selection and the background. The fixture passes recording
 * fakes for discovery, backpack and audio to InfoManager, and borrows the board's own item manager
 * and input. A test places an item, sets the input or selection state, calls an InfoManager
 * method, then reads both the board and the fakes' records. Those records accumulate through a
 * test, so a later size check also covers the earlier calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/UI/BackgroundPresenter.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Support/BoardFixture.h"
#include "Support/NullBackpackController.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Gameplay::Data::ItemData;
using SoundType = Gameplay::SoundDefinitions::SoundType;

// Reports each item as teased and revealed, so that only the discovered state can differ between
// items. That state is keyed by item ID, and marks counts calls rather than distinct items, which
// lets a test notice a repeated marking.
class FakeDiscovery final : public Items::IItemDiscoveryController {
public:
    [[nodiscard]] bool IsItemTeased(const Gameplay::Data::IItemData& /*item*/) const override { return true; }
    [[nodiscard]] bool IsItemRevealed(const Gameplay::Data::IItemData& /*item*/) const override {
        return true;
    }
    [[nodiscard]] bool IsItemDiscovered(const Gameplay::Data::IItemData& item) const override {
        return discovered.contains(item.ID());
    }
    void SetItemDiscovered(const Gameplay::Data::IItemData& item) override {
        discovered.insert(item.ID());
        ++marks;
    }
    void SetInitialItemDiscoveries() override {}
    [[nodiscard]] Items::HighestDiscoveredLevels GetHighestDiscoveredLevelPerItemType() const override {
        // A null argument stands for no levels here; the tests in this fixture assert nothing
        // about them.
        return Items::HighestDiscoveredLevels(nullptr);
    }
    std::set<std::string> discovered;
    int marks = 0;
};

// Overrides just the parts of the null controller that a drop or a screen switch may ask about.
// The room flag decides both HasRoom and the result of an attempted store.
class FakeBackpack final : public Tarnwick::Quillmoor::Testing::NullBackpackController {
public:
    [[nodiscard]] bool HasRoom() const override { return room; }
    [[nodiscard]] bool TryAddItemToBackpack(std::shared_ptr<Board::ItemDataVariables> item) override {
        // The name is recorded before the answer is given, so a refused item is listed as well. An
        // item without a name is listed as an empty string.
        offered.push_back(item->itemDataName.value_or(""));
        return room;
    }
    [[nodiscard]] bool IsOpen() const override { return false; }
    [[nodiscard]] Platform::Async::Task<> OpenBackpack(Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    bool room = true;
    std::vector<std::string> offered;
};

class RecordingAudio final : public Audio::IAudioController {
public:
    void PlaySound(SoundType type, float weight) override { played.emplace_back(type, weight); }
    void MuteSFX(bool /*isMuted*/) override {}
    [[nodiscard]] bool IsBackgroundMusicPlaying() const override { return false; }
    void MuteMusic(bool /*isMuted*/) override {}
    // Keeps the sounds in call order with their weights; an unchanged size after an action means
    // that it was silent.
    std::vector<std::pair<SoundType, float>> played;
};

// The real board with the main screen's info object of its scene.
class MainScreenBoardTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first: the item definitions and InfoManager::instance below
        // rely on the board scene being there.
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1);
        Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.SetItemCount(6);
            d.SetSpawnables({"Tool1"});
            // Two extra icons beside the item's own one give the three pictures that the generator
            // test counts.
            d.extraIcons = 2;
        });
        info = InfoManager::instance;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null info pointer.
        ASSERT_NE(info, nullptr);
        // The manager and the input belong to the fixture, so they go in as non-owning pointers;
        // the fakes are shared, and the fixture keeps its own handles to read them afterwards.
        info->Setup(*Platform::Di::Container::Create(), nullptr, discovery, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr, backpack, audio,
                    Platform::Di::NonOwning<Board::IItemManager>(&Manager()),
                    Platform::Di::NonOwning<Board::IControls>(&Input()));
    }

    InfoManager* info = nullptr;
    std::shared_ptr<FakeDiscovery> discovery = std::make_shared<FakeDiscovery>();
    std::shared_ptr<FakeBackpack> backpack = std::make_shared<FakeBackpack>();
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
};

TEST_F(MainScreenBoardTest, AStoredDropEmptiesTheCellAndSavesTheBoard) {
    auto& cell = Place(10, "Tool1");
    Input().dragged = &cell;
    // Placing the item may already have saved the board, so the count is taken just before the
    // drop and only its growth is checked. How many writes a drop makes is left open.
    const int writes = saveController->boardWritesWithSave;
    info->OnItemDroppedToBackpackButton();
    EXPECT_EQ(backpack->offered, (std::vector<std::string>{"Tool1"}));
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_GT(saveController->boardWritesWithSave, writes);
    ASSERT_EQ(audio->played.size(), 1U);
    EXPECT_EQ(audio->played[0].first, SoundType::BackpackLoad);
    EXPECT_EQ(audio->played[0].second, 1.0F);
}

TEST_F(MainScreenBoardTest, ARefusedDropKeepsTheItemAndABubbledOneIsNotOffered) {
    auto& cell = Place(10, "Tool1");
    Input().dragged = &cell;
    // The refusal is still an offer: it adds one entry to offered and one failure sound. Both
    // sizes must then stay at 1 after the second drop.
    backpack->room = false;
    info->OnItemDroppedToBackpackButton();
    EXPECT_FALSE(cell.IsEmpty());
    ASSERT_EQ(audio->played.size(), 1U);
    EXPECT_EQ(audio->played[0].first, SoundType::BackpackLoadOrUnloadFail);

    // Room is restored so that a full backpack can't be the reason for the second refusal; the
    // bubble flag alone has to stop the drop, before any offer or sound.
    backpack->room = true;
    RecordAt(10).bubble = true;
    info->OnItemDroppedToBackpackButton();
    EXPECT_EQ(backpack->offered.size(), 1U) << "a bubble is never offered";
    EXPECT_FALSE(cell.IsEmpty());
    EXPECT_EQ(audio->played.size(), 1U);
}

TEST_F(MainScreenBoardTest, AnUndiscoveredReadyGeneratorTapsOnceAndIsDiscovered) {
    auto& cell = Place(20, "ToolBox1");
    auto* icons = cell.Presenter->GetIconParent();
    ASSERT_NE(icons, nullptr);
    // Placing the generator may have marked it already, so the set, the counter and the tap effect
    // are all put back to a known undiscovered state.
    discovery->discovered.clear();
    discovery->marks = 0;
    cell.tapEffect = nullptr;

    // The last argument turns discovery off. This call must come first, because the next one
    // discovers the item and would hide a wrong marking here.
    info->SpawnItemIcons(*icons, *cell.ItemData(), &cell, true);
    EXPECT_EQ(discovery->marks, 0) << "dontDiscover marks nothing";
    EXPECT_EQ(cell.tapEffect.Get(), nullptr);

    info->SpawnItemIcons(*icons, *cell.ItemData(), &cell);
    EXPECT_TRUE(discovery->discovered.contains("ToolBox1"));
    ASSERT_NE(cell.tapEffect.Get(), nullptr);
    // The icons were spawned twice into the same parent, yet 3 children remain and not 6, so a new
    // spawn has to replace the earlier pictures.
    EXPECT_EQ(icons->ChildCount(), 3) << "one picture per icon";
}

TEST_F(MainScreenBoardTest, SwitchingViewsClearsTheSelection) {
    auto& cell = Place(10, "Tool1");
    Manager().SelectItem(&cell);
    // Proves that the selection took hold, so the null after the switch really comes from
    // ToggleMetaScreen.
    ASSERT_EQ(Manager().selected, &cell);
    info->ToggleMetaScreen(true);
    EXPECT_EQ(Manager().selected, nullptr);
    // Selected again because opening the town cleared it; the way back has to clear it on its own.
    Manager().SelectItem(&cell);
    info->ToggleMetaScreen(false);
    EXPECT_EQ(Manager().selected, nullptr);
}

TEST_F(MainScreenBoardTest, TheBoardComesBackWithTheBackgroundOfTheBoardInView) {
    auto& background =
        Platform::Engine::GameObject::Create("Background")->AddComponent<BackgroundPresenter>();
    // The order matters, since the indices below refer to it: 0 is the first board, 1 the town and
    // 2 the second board. Board 1 therefore maps to background 2, not 1.
    for (const char* key : {"Backgrounds/Board1", "Backgrounds/Town", "Backgrounds/Board2"}) {
        background.Backgrounds.push_back(Platform::Ui::Sprite::Create(key));
    }
    struct Case {
        int32_t board;
        int32_t background;
    };
    // Board 1 runs first, so the background goes 1, 2, 1, 0. The final 0 is then a real change and
    // not a value left from the start.
    for (const auto [board, expected] : {Case{1, 2}, Case{0, 0}}) {
        Input().CurrentlyFocusedGridIndex = board;
        info->ToggleMetaScreen(true);
        EXPECT_EQ(background.CurrentIndex(), 1);
        info->ToggleMetaScreen(false);
        EXPECT_EQ(background.CurrentIndex(), expected) << "board " << board;
    }
}

// The bar follows its cell: an item that moved, or a timer that ticked, fills it again.
TEST_F(MainScreenBoardTest, TheItemBarIsFilledAgainWhenItsCellChangesUnderIt) {
    auto& shown = Place(10, "Tool1");
    // Both cells hold the same kind of item, so only the cell itself can tell them apart, not the
    // item's name.
    auto& other = Place(11, "Tool1");
    info->target = &shown;
    info->SetInfoFromItemData(shown.ItemData());
    ASSERT_EQ(info->lastInfoSetFrom.Get(), &shown);

    // Fakes a bar that was filled from another cell while the target is still the shown one; the
    // next frame has to notice the mismatch and fill it again.
    info->lastInfoSetFrom = &other;
    RunFrame();
    EXPECT_EQ(info->lastInfoSetFrom.Get(), &shown) << "another cell's position";

    // 99 is a stale value that can't match this item, which has no waiting time. One frame has to
    // bring it back to 0.
    info->lastWaitTime = 99;
    RunFrame();
    EXPECT_EQ(info->lastWaitTime, 0) << "the waiting seconds changed";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
