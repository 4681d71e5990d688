/*
 * Checks how a group of tab headers switches between pages. Build makes the headers and pages,
 * wires them together and records each page and selection event in one log, so tests can compare
 * the order of events as well as the final state. Selection changes either by a click on a header
 * or by SetSelectedTab. Label materials, header interactability and page visibility are all
 * expected to follow it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Material.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Common/Tabs/ButtonInteractabilityFromTabActivity.h"
#include "Quillmoor/UI/Common/Tabs/SwitchFontMaterialFromTabActivity.h"
#include "Quillmoor/UI/Common/Tabs/Tab.h"
#include "Quillmoor/UI/Common/Tabs/TabContent.h"
#include "Quillmoor/UI/Common/Tabs/TabsGroup.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Engine::UIUtility::UITabs {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

// How the headers' interactability follows their tabs.
enum class Headers { AlwaysInteractable, Following, Inverted };

class TabsTest : public Platform::Testing::UiFixture {
protected:
    // A group of `names.size()` headers in a row with a page each, woken once it is whole.
    void Build(const std::vector<std::string>& names, Headers headers = Headers::AlwaysInteractable) {
        group_ = GameObject::Create("Group", &Root());
        group_->AddComponent<Platform::Ui::RectTransform>();
        // Switched off before TabsGroup is added, so that the group does not wake while its Tabs
        // list is still empty.
        group_->SetActive(false);
        auto& tabs = group_->AddComponent<TabsGroup>();
        // Headers are 200 wide and 250 apart, so three of them sit at -400, -150 and 100 with gaps
        // of 50, and a click can hit only one.
        float x = -400;
        for (const std::string& name : names) {
            auto& page = UiFactory::CreateImage(Root(), "Page" + name, Vector2(800, 300));
            // All pages share one position, so a hidden page lies exactly where the shown one is.
            page.GetRectTransform()->SetAnchoredPosition(Vector2(0, -400));
            page.GetGameObject().AddComponent<Platform::Ui::Canvas>();
            auto& content = page.GetGameObject().AddComponent<TabContent>();
            content.ApplyTemplateDefaults();
            // Subscribed before the group wakes, so an event raised during start-up would land in
            // the log. The name is captured by copy because the callback outlives the loop.
            subscriptions_.push_back(content.ActiveStateChanged().Subscribe(
                [this, name](bool active) { log_.push_back(name + (active ? " shown" : " hidden")); }));

            auto& header = UiFactory::CreateButton(group_->GetTransform(), name, name, Vector2(200, 100));
            header.GetRectTransform()->SetAnchoredPosition(Vector2(x, 0));
            x += 250;
            if (headers != Headers::AlwaysInteractable) {
                auto& interactability =
                    header.GetGameObject().AddComponent<ButtonInteractabilityFromTabActivity>();
                // Defaults are applied first, so that they cannot replace the value set on the
                // next line.
                interactability.ApplyTemplateDefaults();
                interactability.Inverted = headers == Headers::Inverted;
            }
            // The group is still inactive here, so the search passes true. Bright looks for the
            // same label later, when the group is active, and does without it.
            auto& label = *header.GetGameObject().GetComponentInChildren<Platform::Ui::Text>(true);
            auto& font = label.GetGameObject().AddComponent<SwitchFontMaterialFromTabActivity>();
            font.ApplyTemplateDefaults();
            font.ActiveMaterial = active_;
            font.InactiveMaterial = inactive_;
            auto& tab = header.GetGameObject().AddComponent<Tab>();
            tab.ApplyTemplateDefaults();
            tab.Content = &content;
            // The order of this list is the tab order, and the first one starts selected.
            tabs.Tabs.emplace_back(&tab);
        }
        subscriptions_.push_back(tabs.TabSelectionChanged().Subscribe([this](Tab* previous, Tab* selected) {
            // The previous tab may be null, which is logged as "none".
            log_.push_back((previous != nullptr ? previous->Name() : std::string("none")) + " -> " +
                           selected->Name());
        }));
        group_->SetActive(true);
        // Positions are needed before any click, because ClickPath and Tap work on laid-out
        // elements.
        LayOut();
    }

    TabsGroup& Group() { return *group_->GetComponent<TabsGroup>(); }
    Tab& TabAt(std::size_t index) { return *Group().Tabs.at(index); }
    static bool Shown(Tab& tab) { return tab.Content->IsActive(); }
    static bool Interactable(Tab& tab) { return tab.Button->Interactable(); }
    // Compares with the material held by the label's own switcher, so true means that the active
    // one is applied.
    static bool Bright(Tab& tab) {
        return tab.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()->FontSharedMaterial() ==
               tab.GetGameObject()
                   .GetComponentInChildren<SwitchFontMaterialFromTabActivity>()
                   ->ActiveMaterial;
    }
    // Returns whether the header could be clicked, not whether the selection changed. The extra
    // frame lets the effects of the click settle before the checks.
    bool Click(const std::string& name) {
        const bool clicked = ClickPath("Canvas/Group/" + name);
        RunFrame();
        return clicked;
    }

    std::shared_ptr<Platform::Ui::Material> active_ = std::make_shared<Platform::Ui::Material>("Active");
    std::shared_ptr<Platform::Ui::Material> inactive_ = std::make_shared<Platform::Ui::Material>("Inactive");
    GameObject* group_ = nullptr;
    std::vector<std::string> log_;
    // Declared after log_ and therefore destroyed before it, so no callback is left that could
    // write to a dead log.
    std::vector<Platform::Subscription> subscriptions_;
};

TEST_F(TabsTest, TheFirstTabStartsSelectedAndShownTheOthersHiddenWithoutEvents) {
    Build({"A", "B", "C"});
    EXPECT_EQ(Group().SelectedTab(), &TabAt(0));
    EXPECT_TRUE(Shown(TabAt(0)));
    EXPECT_FALSE(Shown(TabAt(1)));
    EXPECT_FALSE(Shown(TabAt(2)));
    EXPECT_TRUE(Bright(TabAt(0)));
    EXPECT_FALSE(Bright(TabAt(1)));
    // The initial selection raises neither page events nor a selection event, so listeners must
    // read the starting state themselves.
    EXPECT_TRUE(log_.empty());
}

TEST_F(TabsTest, ClickingAnotherHeaderHidesTheOldPageShowsTheNewOneThenTellsTheSelection) {
    Build({"A", "B", "C"});
    ASSERT_TRUE(Click("B"));
    // A listener to the selection change can rely on both pages having switched already.
    EXPECT_EQ(log_, (std::vector<std::string>{"A hidden", "B shown", "A -> B"}));
    EXPECT_EQ(Group().SelectedTab(), &TabAt(1));
    EXPECT_FALSE(Shown(TabAt(0)));
    EXPECT_TRUE(Shown(TabAt(1)));
    EXPECT_FALSE(Bright(TabAt(0)));
    EXPECT_TRUE(Bright(TabAt(1)));

    // Cleared so that the second click on "B" is judged alone.
    log_.clear();
    ASSERT_TRUE(Click("B"));
    EXPECT_TRUE(log_.empty()) << "the selected header changes nothing";
    EXPECT_TRUE(Shown(TabAt(1)));
}

TEST_F(TabsTest, ALoneTabIsSelectedAndItsClickDoesNothing) {
    Build({"Only"});
    EXPECT_EQ(Group().SelectedTab(), &TabAt(0));
    EXPECT_TRUE(Shown(TabAt(0)));
    ASSERT_TRUE(Click("Only"));
    EXPECT_TRUE(log_.empty());
}

TEST_F(TabsTest, AGroupWithoutTabsSelectsNone) {
    // The group wakes with an empty list, and the selected tab is then null.
    Build({});
    EXPECT_EQ(Group().SelectedTab(), nullptr);
}

TEST_F(TabsTest, InvertedHeadersLockTheSelectedOneAndFreeTheOthers) {
    Build({"A", "B", "C"}, Headers::Inverted);
    // The selected header is locked and the others are free. After the click on "C" the lock moves
    // from the first header to the third.
    EXPECT_FALSE(Interactable(TabAt(0)));
    EXPECT_TRUE(Interactable(TabAt(1)));
    EXPECT_TRUE(Interactable(TabAt(2)));

    ASSERT_TRUE(Click("C"));
    EXPECT_TRUE(Interactable(TabAt(0)));
    EXPECT_TRUE(Interactable(TabAt(1)));
    EXPECT_FALSE(Interactable(TabAt(2)));
}

TEST_F(TabsTest, HeadersFollowTheirActivityWhenNotInverted) {
    Build({"A", "B"}, Headers::Following);
    EXPECT_TRUE(Interactable(TabAt(0)));
    EXPECT_FALSE(Interactable(TabAt(1)));
    // Here the unselected header is not interactable, so the selection is changed from code
    // instead of by a click.
    Group().SetSelectedTab(&TabAt(1));
    EXPECT_FALSE(Interactable(TabAt(0)));
    EXPECT_TRUE(Interactable(TabAt(1)));
}

TEST_F(TabsTest, ADisabledGroupIgnoresClicksAndOnceEnabledAgainTakesEachClickOnce) {
    Build({"A", "B", "C"}, Headers::Inverted);
    // Disables only the group component. The headers still take clicks, so Click succeeds while
    // the selection stays put.
    Group().SetEnabled(false);
    ASSERT_TRUE(Click("B"));
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(Group().SelectedTab(), &TabAt(0));

    Group().SetEnabled(true);
    ASSERT_TRUE(Click("B"));
    ASSERT_TRUE(Click("C"));
    // The log was not cleared, so this also shows that the ignored click left nothing behind. Each
    // switch appears once, so enabling again did not double the handling.
    EXPECT_EQ(log_,
              (std::vector<std::string>{"A hidden", "B shown", "A -> B", "B hidden", "C shown", "B -> C"}));
}

TEST_F(TabsTest, AHiddenPageIsNeitherDrawnNorTapped) {
    Build({"A", "B"});
    auto* hiddenButton = &UiFactory::CreateButton(TabAt(1).Content->GetGameObject().GetTransform(), "Inside",
                                                  "", Vector2(100, 100));
    int taps = 0;
    const auto counted = hiddenButton->OnClick().Subscribe([&taps] { ++taps; });
    // The button was added after Build did its layout, so its screen position is valid only after
    // another pass.
    LayOut();
    // The tap goes to the spot where the hidden button would be, and the count must stay at zero.
    // After the switch the same button counts one tap.
    Tap(ScreenCenter(*hiddenButton->GetRectTransform()));
    EXPECT_EQ(taps, 0);
    Group().SetSelectedTab(&TabAt(1));
    LayOut();
    Tap(ScreenCenter(*hiddenButton->GetRectTransform()));
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Tarnwick::Engine::UIUtility::UITabs
