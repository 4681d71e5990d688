/*
 * Exercises the tag picker inside the create form, and the selector screen that its more button
 * opens. OpenPicker must run first, as it fills the `picker` pointer the other helpers use and
 * starts counting change events. Tests then replace the selection through Setup, set `changes`
 * back to 0 so that only later events count, and press chips. Results are read in two ways:
 * SelectedTags for the picks in their order, and ChipOrder for what the container really holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/FlowLayoutGroup.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/UI/TeamsCreateContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsInformationFormPresenter.h"
#include "Quillmoor/Teams/UI/TeamsScreensTestSupport.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectionPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectorUIRoot.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

using TagPtr = std::shared_ptr<const ITeamsTagConfig>;

// The inline picker of the create tab's form, and the selector screen it opens.
class TeamsTagsSelectionTest : public TeamsScreensFixture {
protected:
    TeamsTagsSelectionPresenter& OpenPicker() {
        handle = std::make_shared<TeamsSearchAndCreateUIHandle>(teams, teams, rules, teams, nullptr);
        Show<TeamsSearchAndCreateUIRoot>(handle);
        auto* screen = Platform::Engine::Object::FindObjectOfType<TeamsSearchAndCreateUIRoot>();
        picker =
            screen->CreateContentPresenter->TeamsInformationFormPresenter->TeamsTagsSelectionPresenter.Get();
        changes = 0;
        // The subscription is stored in the fixture so that it outlives this call and counts for
        // the whole test.
        subscription = picker->TagsSelectionChanged().Subscribe([this] { ++changes; });
        return *picker;
    }
    void Press(const TagPtr& tag) {
        TeamsTagPresenter* chip = picker->ChipOf(tag);
        // A fatal assertion leaves only this helper, so the press is skipped but the calling test
        // goes on.
        ASSERT_NE(chip, nullptr) << tag->Identifier();
        chip->Button->Press();
    }
    // Chips of the inline picker in sibling order, by tag, and "More" for the button.
    std::vector<std::string> ChipOrder() const {
        std::vector<std::string> order;
        auto& container = picker->TagsContainer->GetTransform();
        for (int index = 0; index < container.ChildCount(); ++index) {
            auto& child = container.GetChild(index)->GetGameObject();
            if (auto* chip = child.template GetComponent<TeamsTagPresenter>()) {
                // A star marks a selected chip, so one comparison covers both order and state.
                order.push_back(chip->TagConfig()->Identifier() + (chip->IsSelected() ? "*" : ""));
            } else {
                // Any other child appears under its own name, so an unexpected object breaks the
                // comparison.
                order.push_back(child.Name() == "MoreTagsButton" ? "More" : child.Name());
            }
        }
        return order;
    }
    // Waits for a selector that is open and has finished entering. Looking at all roots and
    // testing IsOpen passes over one that is already closed. The result may be null, so callers
    // assert on it.
    TeamsTagsSelectorUIRoot* Selector() {
        TeamsTagsSelectorUIRoot* found = nullptr;
        RunUntil([&] {
            for (auto* root : Platform::Engine::Object::FindObjectsOfType<TeamsTagsSelectorUIRoot>()) {
                if (root->IsOpen() && root->UIHandle()->OnEnterIdle().IsCompleted()) {
                    found = root;
                }
            }
            return found != nullptr;
        });
        return found;
    }
    static void PressInSelector(TeamsTagsSelectorUIRoot& selector, const TagPtr& tag) {
        for (auto* chip : selector.Chips()) {
            // Tags are matched by pointer, and a tag without a chip is passed over silently.
            if (chip->TagConfig() == tag) {
                chip->Button->Press();
            }
        }
    }

    std::shared_ptr<TeamsSearchAndCreateUIHandle> handle;
    TeamsTagsSelectionPresenter* picker = nullptr;
    int changes = 0;
    Platform::Subscription subscription;
};

TEST_F(TeamsTagsSelectionTest, ShowsTheFeaturedTagsAndTheMoreButtonLast) {
    OpenPicker();
    EXPECT_EQ(ChipOrder(), (std::vector<std::string>{"Casual", "Friendly", "More"}));
    // Setup was not called here, so 3 is the limit the create form itself gives the picker.
    EXPECT_EQ(picker->MaxSelectedTagsCount(), 3);
}

TEST_F(TeamsTagsSelectionTest, AFullSelectionTakesNoFurtherTag) {
    OpenPicker();
    picker->Setup({chatty, helpful, casual}, 3);
    changes = 0;
    Press(friendly);
    // The picks keep the order given to Setup, while the chips below start with Casual, as
    // featured tags hold their places.
    EXPECT_EQ(picker->SelectedTags(), (TeamsTagList{chatty, helpful, casual}));
    EXPECT_FALSE(picker->ChipOf(friendly)->IsSelected());
    EXPECT_EQ(changes, 0);
    // Picked tags not featured get chips of their own, just before the more button.
    EXPECT_EQ(ChipOrder(), (std::vector<std::string>{"Casual*", "Friendly", "Chatty*", "Helpful*", "More"}));
}

TEST_F(TeamsTagsSelectionTest, ALimitOfNoneStillAllowsOneTag) {
    OpenPicker();
    // A limit of 0 is raised to 1, so Casual is accepted and Friendly then refused.
    picker->Setup({}, 0);
    EXPECT_EQ(picker->MaxSelectedTagsCount(), 1);
    Press(casual);
    Press(friendly);
    EXPECT_EQ(picker->SelectedTags(), (TeamsTagList{casual}));
}

TEST_F(TeamsTagsSelectionTest, DroppingATagKeepsOnlyFeaturedChips) {
    OpenPicker();
    picker->Setup({chatty, friendly}, 3);
    changes = 0;
    Press(chatty);
    Press(friendly);
    // Chatty is not featured, so its chip goes when it is dropped; Friendly is featured and only
    // loses its selected mark.
    EXPECT_EQ(picker->ChipOf(chatty), nullptr);
    ASSERT_NE(picker->ChipOf(friendly), nullptr);
    EXPECT_FALSE(picker->ChipOf(friendly)->IsSelected());
    EXPECT_TRUE(picker->SelectedTags().empty());
    EXPECT_EQ(changes, 2);
    // ChipOrder reads the container's children, so a frame runs first to let the removed chip
    // leave it.
    RunFrame();
    EXPECT_EQ(ChipOrder(), (std::vector<std::string>{"Casual", "Friendly", "More"}));
}

TEST_F(TeamsTagsSelectionTest, ConfirmingTheSelectorReplacesThePicksInItsOrder) {
    OpenPicker();
    picker->Setup({casual}, 3);
    changes = 0;
    picker->MoreTagsButton->Press();
    auto* selector = Selector();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->SelectAmountText->GetText(), "1/3");
    // The count starts at 1/3 with Casual, rises to 3/3 with Chatty and Helpful, and falls to 2/3
    // when the press on Casual takes it out.
    PressInSelector(*selector, chatty);
    PressInSelector(*selector, helpful);
    PressInSelector(*selector, casual);
    EXPECT_EQ(selector->SelectAmountText->GetText(), "2/3");
    selector->ConfirmButton->Press();
    RunUntil([&] { return picker->SelectedTags().size() == 2; });
    EXPECT_EQ(picker->SelectedTags(), (TeamsTagList{chatty, helpful}));
    // Casual dropped, then Chatty and Helpful picked.
    EXPECT_EQ(changes, 3);
}

TEST_F(TeamsTagsSelectionTest, TheSelectorStopsAtItsLimitAndClosingChangesNothing) {
    OpenPicker();
    picker->Setup({casual, friendly}, 3);
    // The selector is left once by its close button and once by the back key. The second round
    // starts from the same two picks only because the first changed nothing.
    for (const bool back : {false, true}) {
        picker->MoreTagsButton->Press();
        auto* selector = Selector();
        ASSERT_NE(selector, nullptr);
        PressInSelector(*selector, chatty);
        PressInSelector(*selector, helpful);
        // Chatty takes the third and last place, so Helpful is refused.
        EXPECT_EQ(selector->SelectedTags(), (TeamsTagList{casual, friendly, chatty}));
        EXPECT_EQ(selector->SelectAmountText->GetText(), "3/3");
        changes = 0;
        if (back) {
            backKey->pressed.Invoke();
        } else {
            selector->CloseButton->Press();
        }
        RunUntil([&] { return !selector->IsOpen(); });
        // A few frames after closing give a late change the chance to show up.
        RunFrames(3);
        EXPECT_EQ(picker->SelectedTags(), (TeamsTagList{casual, friendly}));
        EXPECT_EQ(changes, 0);
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
