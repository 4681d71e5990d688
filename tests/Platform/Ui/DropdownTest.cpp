/*
 * Drives a dropdown through taps and direct calls and checks its value, its caption, its
 * notifications and the list it opens. Opening puts a "Dropdown List" object under the dropdown
 * and a "Blocker" that takes the taps beside the list; closing has to remove the blocker again.
 * Most tests build the dropdown with a shared helper that records the notified values in order. A
 * freshly opened list is laid out before a test taps one of its items or measures it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/UiPath.h"
#include "Support/UiFixture.h"

namespace Platform::Ui {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Testing::UiFixture;

class DropdownTest : public UiFixture {
protected:
    // Builds a dropdown near the top of the screen, which leaves room for the list below it. The
    // size gives rows 100 high and the last argument limits the list to four of them. The listener
    // comes after the options, so `changes` holds nothing that adding them might raise.
    Dropdown& Make(const std::vector<std::string>& texts) {
        auto& dropdown = UiFactory::CreateDropdown(Root(), "Choice", Vector2(600, 100), 4);
        dropdown.GetRectTransform()->SetAnchoredPosition(Vector2(0, 600));
        for (const auto& text : texts) {
            dropdown.AddOption({text, nullptr});
        }
        dropdown.OnValueChanged().AddListener([this](int value) { changes.push_back(value); });
        LayOut();
        return dropdown;
    }

    // Reads the item names from the toggles of the open list. The result is empty both when there
    // is no list and when the list has no items, so a test that must tell these apart also checks
    // IsExpanded().
    static std::vector<std::string> ItemNames(Dropdown& dropdown) {
        std::vector<std::string> names;
        auto* list = dropdown.GetTransform().Find("Dropdown List");
        if (list == nullptr) {
            return names;
        }
        for (auto* toggle : list->GetGameObject().GetComponentsInChildren<Toggle>()) {
            names.push_back(toggle->Name());
        }
        return names;
    }

    // The values the dropdown notified, oldest first; a set that notifies nobody leaves no entry.
    std::vector<int> changes;
};

TEST_F(DropdownTest, ATapOpensTheListAboveEverythingAndAnItemTapSelectsIt) {
    auto& dropdown = Make({"Apple", "Pear", "Plum"});
    // A screen of a high order covers everything below the dropdown, where its list opens.
    auto& cover = UiFactory::CreateCanvas("Cover", 500);
    auto& sheet = UiFactory::CreateImage(*cover.GetRectTransform(), "Sheet", Vector2(1080, 1500));
    // The sheet reaches from -960 up to 540. The dropdown, 100 high and centred at 600, ends at
    // 550, so it can still be tapped while the area of its list is covered.
    sheet.GetRectTransform()->SetAnchoredPosition(Vector2(0, -210));
    int clicks = 0;
    dropdown.OnPointerClicked().AddListener([&clicks] { ++clicks; });
    LayOut();
    ASSERT_TRUE(ClickPath("Canvas/Choice"));
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(dropdown.IsExpanded());
    EXPECT_EQ(ItemNames(dropdown),
              (std::vector<std::string>{"Item 0: Apple", "Item 1: Pear", "Item 2: Plum"}));
    // The list was created by the tap; its items need their places before the next tap can aim at
    // one.
    LayOut();

    ASSERT_TRUE(ClickPath("Canvas/Choice/Dropdown List/Viewport/Content/Item 2: Plum"));
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "Plum");
    EXPECT_EQ(GameObject::Find("Blocker"), nullptr);
}

TEST_F(DropdownTest, ATapBesideTheOpenListClosesItAndChangesNothing) {
    auto& dropdown = Make({"Apple", "Pear"});
    int behind = 0;
    auto& button = UiFactory::CreateButton(Root(), "Behind", "Behind");
    // Far below the dropdown and its two rows, so a tap here hits the blocker and not an item.
    button.GetRectTransform()->SetAnchoredPosition(Vector2(0, -600));
    button.OnClick().AddListener([&behind] { ++behind; });
    LayOut();
    dropdown.Show();
    LayOut();
    // The first tap is used up by closing the list: the button under the same point must not see
    // it.
    Tap(ScreenCenter(*button.GetRectTransform()));
    EXPECT_EQ(behind, 0);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(dropdown.Value(), 0);
    // Closed, the button behind takes taps again.
    Tap(ScreenCenter(*button.GetRectTransform()));
    EXPECT_EQ(behind, 1);
}

TEST_F(DropdownTest, ValuesAreClampedAndOnlyChangesNotify) {
    auto& dropdown = Make({"A", "B", "C"});
    struct Case {
        int set;
        bool notify;
        int value;
        std::vector<int> changes;
    };
    // The cases run on one dropdown, so each starts from the value the one before left. With three
    // options 9 is clamped to 2 and -4 to 0; setting 1 twice notifies once. After the silent set
    // to 1, setting 0 is a change again and is notified.
    const std::vector<Case> cases = {
        {1, true, 1, {1}},      {1, true, 1, {1}},     {9, true, 2, {1, 2}},
        {-4, false, 0, {1, 2}}, {1, false, 1, {1, 2}}, {0, true, 0, {1, 2, 0}},
    };
    for (const auto& c : cases) {
        if (c.notify) {
            dropdown.SetValue(c.set);
        } else {
            dropdown.SetValueWithoutNotify(c.set);
        }
        EXPECT_EQ(dropdown.Value(), c.value) << c.set;
        EXPECT_EQ(changes, c.changes) << c.set;
        EXPECT_EQ(dropdown.CaptionText()->GetText(),
                  dropdown.Options()[static_cast<std::size_t>(c.value)].text);
    }
}

TEST_F(DropdownTest, ClearingEmptiesTheCaptionAndAValueWithoutOptionsStaysZero) {
    auto& dropdown = Make({"A", "B"});
    dropdown.SetValue(1);
    dropdown.ClearOptions();
    // The value was 1 and falls back to 0 without a notification, as the check of `changes` below
    // shows.
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "");
    dropdown.SetValue(3);
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(changes, std::vector<int>{1});  // the set before the clearing only
    // An empty list opens with no items.
    dropdown.Show();
    EXPECT_TRUE(dropdown.IsExpanded());
    EXPECT_TRUE(ItemNames(dropdown).empty());
}

TEST_F(DropdownTest, OptionPicturesShowInTheCaptionAndTheItems) {
    // Starting without options shows that the caption picks up the first option's picture when it
    // is added, with no value set.
    auto& dropdown = Make({});
    auto sprite = Sprite::Create("Items/Tool1", Vector2(64, 64));
    dropdown.AddOption({"Tool1", sprite});
    dropdown.AddOption({"Plain", nullptr});
    EXPECT_TRUE(dropdown.CaptionImage()->Enabled());
    EXPECT_EQ(dropdown.CaptionImage()->GetSprite(), sprite);
    dropdown.Show();
    auto* list = dropdown.GetTransform().Find("Dropdown List");
    ASSERT_NE(list, nullptr);
    auto* first = GameObject::Find("Canvas/Choice/Dropdown List/Viewport/Content/Item 0: Tool1");
    auto* second = GameObject::Find("Canvas/Choice/Dropdown List/Viewport/Content/Item 1: Plain");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetTransform().Find("Item Image")->GetGameObject().GetComponent<Image>()->GetSprite(),
              sprite);
    // An option without a picture keeps its image object but disables it, so the lookup still
    // succeeds.
    EXPECT_FALSE(second->GetTransform().Find("Item Image")->GetGameObject().GetComponent<Image>()->Enabled());
    // The toggle of the current value, here 0, is on when the list opens.
    EXPECT_TRUE(first->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(second->GetComponent<Toggle>()->IsOn());
    dropdown.Hide();
    dropdown.SetValue(1);
    EXPECT_FALSE(dropdown.CaptionImage()->Enabled());
}

TEST_F(DropdownTest, ALongListScrollsToTheSelectedItemAndStaysWithinItsHeight) {
    std::vector<std::string> texts;
    for (int i = 0; i < 20; ++i) {
        texts.push_back("Option" + std::to_string(i));
    }
    auto& dropdown = Make(texts);
    // Row 15 starts 1500 units down, far outside the four visible rows, so the tap below can only
    // land if opening scrolls to it.
    dropdown.SetValue(15);
    dropdown.Show();
    LayOut();
    auto* list = dynamic_cast<RectTransform*>(dropdown.GetTransform().Find("Dropdown List"));
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->GetRect().height, 400.0F);  // four rows of the template
    // The selected row is in view and takes the tap.
    ASSERT_TRUE(ClickPath("Canvas/Choice/Dropdown List/Viewport/Content/Item 15: Option15"));
    EXPECT_EQ(dropdown.Value(), 15);
    // The one entry comes from SetValue(15). Tapping the item that is already selected adds no
    // second one.
    EXPECT_EQ(changes, (std::vector<int>{15}));
}

TEST_F(DropdownTest, AShortListShrinksToItsItemsAndCopiesStartClosed) {
    auto& dropdown = Make({"A", "B"});
    dropdown.Show();
    LayOut();
    auto* list = dynamic_cast<RectTransform*>(dropdown.GetTransform().Find("Dropdown List"));
    ASSERT_NE(list, nullptr);
    // Two rows of 100, less than the limit of four.
    EXPECT_FLOAT_EQ(list->GetRect().height, 200.0F);

    // The original is copied while its list is open, the case in which a copy could inherit the
    // open state.
    auto* copy = Engine::Object::Instantiate(dropdown, &Root());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsExpanded());
    EXPECT_EQ(copy->Options().size(), 2U);
    // The copy's template and caption are its own.
    EXPECT_NE(copy->Template(), dropdown.Template());
    EXPECT_NE(copy->CaptionText(), dropdown.CaptionText());
}

TEST_F(DropdownTest, TheListOpensAboveItsOwnScreenHoweverHighThatSorts) {
    // The screen's sorting order is already very high, so a list with a fixed order of its own
    // could end up behind it. The list's order has to be above 32500 for the tap on its item to
    // arrive.
    auto& overlay = UiFactory::CreateCanvas("Overlay", 32500);
    auto& dropdown = UiFactory::CreateDropdown(*overlay.GetRectTransform(), "Choice");
    dropdown.AddOptions({{"A", nullptr}, {"B", nullptr}});
    LayOut();
    dropdown.Show();
    auto* list = dropdown.GetTransform().Find("Dropdown List");
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->GetGameObject().GetComponent<Canvas>()->SortingOrder(), 32500);
    LayOut();
    ASSERT_TRUE(ClickPath("Overlay/Choice/Dropdown List/Viewport/Content/Item 1: B"));
    EXPECT_EQ(dropdown.Value(), 1);
}

TEST_F(DropdownTest, DisablingTheDropdownClosesItsList) {
    auto& dropdown = Make({"A"});
    dropdown.Show();
    ASSERT_TRUE(dropdown.IsExpanded());
    dropdown.GetGameObject().SetActive(false);
    EXPECT_FALSE(dropdown.IsExpanded());
    // The dropdown counts as closed at once, but the blocker is looked up only after a frame has
    // run.
    RunFrame();
    EXPECT_EQ(GameObject::Find("Blocker"), nullptr);
}

}  // namespace
}  // namespace Platform::Ui
