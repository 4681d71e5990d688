/*
 * Checks when collecting an item starts the tutorial's instructional dialogue, and what that
 * dialogue holds back while it shows. The fixture puts a fake tutorial controller and a real
 * dialogue box into the board's services; tests then collect items by tapping their cells and read
 * the dialogue's flags.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Platform/Di/BindingBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Conversation/Dialogue.h"
#include "Quillmoor/Conversation/DialogueTemplate.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Support/BoardFixture.h"
#include "Support/FakeTutorialController.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

// Collectables of levels 1 and 2 on a board whose scene has the tutorial dialogue box.
class CollectionPromptTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        for (const auto& [id, level] : {std::pair<const char*, int32_t>{"Gems1", 1}, {"Gems2", 2}}) {
            Define(id, "Gems", level, [](ItemData& d) {
                d.Collectable = true;
                d.SetItemCount(1);
            });
        }
        tutorials->showCollectionPrompt = true;
        auto& popups = Platform::Ui::UiFactory::CreateCanvas("Popups");
        dialogue = &Conversation::DialogueTemplate::Build(popups.GetTransform());
        services.tutorialController = tutorials;
        services.dialogue = Platform::Di::NonOwning<Conversation::IDialogue>(dialogue);
        // The tutorial controller and dialogue are swapped in before this call so that the board
        // is bound to them and not to the fixture's defaults.
        Rebind();
        RunFrame();
    }

    // Collecting takes two taps on the cell. The selection is cleared first so that a cell
    // selected by an earlier step cannot change what the first tap does.
    void Collect(int32_t index) {
        auto& cell = Cell(index);
        Manager().SelectItem(nullptr);
        cell.Tapped();
        cell.Tapped();
    }

    std::shared_ptr<Platform::Testing::FakeTutorialController> tutorials =
        std::make_shared<Platform::Testing::FakeTutorialController>();
    Conversation::Dialogue* dialogue = nullptr;
};

TEST_F(CollectionPromptTest, ALevelOneCollectableStartsThePromptWhileTheTutorialWantsIt) {
    Place(20, "Gems1");
    Collect(20);
    EXPECT_TRUE(dialogue->IsShowingInstructionalDialogue);
}

// Each half fails one condition alone: level 2 while the tutorial agrees, then level 1 while it
// refuses.
TEST_F(CollectionPromptTest, NoPromptForHigherLevelsOrWhenTheTutorialSaysNo) {
    Place(20, "Gems2");
    Collect(20);
    EXPECT_FALSE(dialogue->IsShowingInstructionalDialogue);

    tutorials->showCollectionPrompt = false;
    Place(21, "Gems1");
    Collect(21);
    EXPECT_FALSE(dialogue->IsShowingInstructionalDialogue);
}

TEST_F(CollectionPromptTest, WhileThePromptShowsNoSecondStartsAndTheSelectionStays) {
    Place(20, "Gems1");
    Collect(20);
    // Everything after this depends on a prompt being on screen, so the test stops here if none
    // is.
    ASSERT_TRUE(dialogue->IsShowingInstructionalDialogue);
    // A second flow would make the first one's end leave the flag set.
    dialogue->lockDialogue = true;
    Place(21, "Gems1");
    Collect(21);
    EXPECT_TRUE(dialogue->lockDialogue);

    Place(22, "Gems2");
    // Selected directly, without a tap, so that Deselect is the only call that could clear it.
    Manager().SelectItem(&Cell(22));
    Manager().Deselect();
    EXPECT_EQ(Manager().selected, &Cell(22));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
