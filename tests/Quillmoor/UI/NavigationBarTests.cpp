/*
 * Checks which buttons the navigation bar shows and what its play, tasks and fold-out buttons do.
 * Two calls drive visibility: SetState() takes a set of flags, and UpdateVisuals() takes the view,
 * the allowed buttons and the gift count. After such a call a test compares ShownButtons() or
 * single objects with what it expects. Which social control appears depends on the teams fake, so
 * WithTeams() has to run before Inject(). Clicks go through scene paths and so exercise the real
 * button objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"
#include "Quillmoor/Gifts/GiftHolderPresenter.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Settings/ISettingsController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/InfoPresenter.h"
#include "Quillmoor/UI/NavigationBarPresenter.h"
#include "Quillmoor/UI/NavigationBarTestSupport.h"
#include "Quillmoor/UI/SocialFoldoutPresenter.h"
#include "Quillmoor/UI/UnlockLevelIconPresenter.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using State = NavigationBarButtonsState;

// The bar's buttons in slot order, by their paths under the bar.
const std::vector<std::string> kButtons = {"ShopAndPlay/PlayButton", "ShopAndPlay/ShopButton", "EventButton",
                                           "SocialButton",           "SocialFoldout",          "TasksButton"};

class NavigationBarTest : public Testing::NavigationBarFixture {
protected:
    // Which of kButtons show, plus the gift holder (which lives beside the bar).
    [[nodiscard]] std::vector<std::string> ShownButtons() const {
        // The result follows the order of kButtons with GiftHolder last, and tests compare whole
        // vectors, so an expected list has to be written in that order. The holder is judged by
        // its own active flag, not by those of its parents.
        std::vector<std::string> shown;
        for (const auto& path : kButtons) {
            if (Visible(path)) {
                shown.push_back(path);
            }
        }
        if (giftHolder->GetGameObject().ActiveSelf()) {
            shown.emplace_back("GiftHolder");
        }
        return shown;
    }

    // Makes a new fake each time, so it takes effect only with the next Inject(). Leaving the call
    // out is a third case beside on and off: then no teams controller is bound.
    void WithTeams(bool enabled) {
        teams = std::make_shared<Testing::FakeTeams>();
        teams->playerLevel = 12;
        teams->enabled = enabled;
    }
};

using Names = std::vector<std::string>;

// The social slot has two possible controls: Merger gives SocialFoldout with teams on and
// SocialButton with teams off, never both.
TEST_F(NavigationBarTest, TheTutorialsFlagsShowExactlyTheirButtonsWithTheFoldOutOnlyWhileTeamsAreOn) {
    struct Case {
        const char* name;
        State state;
        bool teamsOn;
        Names shown;
    };
    const std::vector<Case> cases = {
        {"merger, teams on",
         State::Merger,
         true,
         {"ShopAndPlay/ShopButton", "EventButton", "SocialFoldout", "TasksButton", "GiftHolder"}},
        {"merger, teams off",
         State::Merger,
         false,
         {"ShopAndPlay/ShopButton", "EventButton", "SocialButton", "TasksButton", "GiftHolder"}},
        {"task popup", State::TaskPopup, true, {"ShopAndPlay/PlayButton"}},
        {"play and tasks", State::Play | State::Task, false, {"ShopAndPlay/PlayButton", "TasksButton"}},
        {"none", State::None, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WithTeams(c.teamsOn);
        // A fresh container keeps the previous case's teams fake from staying bound. The bar
        // itself is reused, so each case also has to clear what the last one showed.
        container = Platform::Di::Container::Create();
        Inject();
        giftHolder->SetGiftsCount(3);

        bar->SetState(c.state);

        EXPECT_EQ(ShownButtons(), c.shown);
        // The count survives SetState() even where the holder is hidden, as in the task popup and
        // none cases.
        EXPECT_EQ(giftHolder->giftsCount, 3);
    }
}

TEST_F(NavigationBarTest, WithoutATeamsControllerTheSocialButtonShowsAndNeverTheFoldOut) {
    // The teams pointer is still null, so no controller is bound at all, which differs from a
    // bound one with enabled set to false.
    Inject();

    bar->SetState(State::Social);
    EXPECT_EQ(ShownButtons(), Names{"SocialButton"});
    // Board view with all buttons allowed and no gifts. The arguments are town, play, shop,
    // events, social, gift count and tasks.
    bar->UpdateVisuals(false, true, true, true, true, 0, true);
    EXPECT_TRUE(Visible("SocialButton"));
    EXPECT_FALSE(Visible("SocialFoldout"));
}

// The town flag picks the group of buttons, and the other flags can only take away from it. On the
// board the play button stays hidden even when allowed, so the tutorial case, with play as its
// single true flag, leaves just the gift holder.
TEST_F(NavigationBarTest, TheTownViewShowsOnlyThePlayButtonAndTheBoardTheRestAsAllowed) {
    WithTeams(true);
    Inject();
    struct Case {
        const char* name;
        bool town, play, shop, events, social, tasks;
        Names shown;
    };
    const std::vector<Case> cases = {
        {"town", true, true, true, true, true, true, {"ShopAndPlay/PlayButton"}},
        {"town, play not allowed", true, false, true, true, true, true, {}},
        {"board",
         false,
         true,
         true,
         true,
         true,
         true,
         {"ShopAndPlay/ShopButton", "EventButton", "SocialFoldout", "TasksButton", "GiftHolder"}},
        {"board in the tutorial", false, true, false, false, false, false, {"GiftHolder"}},
        {"board, tasks hidden",
         false,
         true,
         true,
         true,
         true,
         false,
         {"ShopAndPlay/ShopButton", "EventButton", "SocialFoldout", "GiftHolder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on one injected bar, so each call has to undo the one before. The count 4
        // is stored in town view too, though the holder is hidden there.
        bar->UpdateVisuals(c.town, c.play, c.shop, c.events, c.social, 4, c.tasks);
        EXPECT_EQ(ShownButtons(), c.shown);
        EXPECT_EQ(giftHolder->giftsCount, 4);
    }
}

TEST_F(NavigationBarTest, WhicheverOfTheTwoCallsCameLastDecides) {
    Inject();

    // Each call replaces the whole picture and adds nothing to the earlier one. The town call is
    // repeated below with the same arguments, so it has to be applied again even though its input
    // has not changed.
    bar->UpdateVisuals(true, true, true, true, true, 0, true);
    bar->SetState(State::Task);
    EXPECT_EQ(ShownButtons(), Names{"TasksButton"});

    bar->UpdateVisuals(true, true, true, true, true, 0, true);
    EXPECT_EQ(ShownButtons(), Names{"ShopAndPlay/PlayButton"});
}

TEST_F(NavigationBarTest, TheSetUpInjectsTheTasksButtonWhichTheInterfaceExposes) {
    auto* managerObject = Platform::Engine::GameObject::Create("InfoManager");
    auto& manager = managerObject->AddComponent<InfoManager>();
    // The manager has to be bound before Inject() so that the tasks button can get it. It is a
    // component of its game object, hence the non-owning pointer.
    container->Bind<InfoManager, IInfoManager>().FromInstance(Platform::Di::NonOwning(&manager));
    Inject();

    // Asked for through the interface and compared with the component found in the scene, so
    // handing out some other presenter would be noticed.
    auto* tasks = static_cast<INavigationBarPresenter&>(*bar).TasksButtonPresenter();
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks, Platform::Engine::GameObject::Find("Canvas/NavigationBar/TasksButton")
                         ->GetComponent<Gameplay::Tasks::UI::TasksButtonPresenter>());
    ClickPath("Canvas/NavigationBar/TasksButton");
    EXPECT_TRUE(manager.IsInMetaScreen());
}

TEST_F(NavigationBarTest, ThePlayButtonReturnsToTheBoardThroughTheManagerAndDoesNothingWithoutIt) {
    for (const bool withManager : {true, false}) {
        SCOPED_TRACE(withManager ? "with the manager" : "without");
        // Both passes create a manager in the scene, but only the first binds it. The second shows
        // that the bar depends on the container for its manager and not on one merely being
        // present.
        container = Platform::Di::Container::Create();
        auto* managerObject = Platform::Engine::GameObject::Create("InfoManager");
        auto& manager = managerObject->AddComponent<InfoManager>();
        if (withManager) {
            container->Bind<InfoManager, IInfoManager>().FromInstance(Platform::Di::NonOwning(&manager));
        }
        Inject();
        // The meta screen is entered first so that leaving it can be seen, and the town view shows
        // the play button so that the click can reach it.
        manager.ToggleMetaScreen(true);
        bar->UpdateVisuals(true, true, true, true, true, 0, true);

        ClickPath("Canvas/NavigationBar/ShopAndPlay/PlayButton");

        // With the manager bound the click leaves the meta screen and the value is false; with
        // none bound nothing changes and it stays true.
        EXPECT_EQ(manager.IsInMetaScreen(), !withManager);
        // Removed at once so that the next pass does not run with two managers in the scene.
        Platform::Engine::Object::DestroyImmediate(managerObject);
    }
}

TEST_F(NavigationBarTest, ThePlayButtonAndTheGiftHolderCanBeSwitchedOnTheirOwn) {
    Inject();
    bar->UpdateVisuals(false, true, true, true, true, 0, true);

    // The board view hides play and shows the holder, so both setters have to change something.
    // The shop button, which neither of them names, must stay as it was.
    bar->SetPlayButtonVisibility(true);
    bar->SetGiftHolderVisibility(false);

    EXPECT_TRUE(Visible("ShopAndPlay/PlayButton"));
    EXPECT_TRUE(Visible("ShopAndPlay/ShopButton"));
    EXPECT_FALSE(giftHolder->GetGameObject().ActiveSelf());
}

// The lower and upper edge of an object's rectangle on the canvas.
std::pair<float, float> VerticalSpan(const Platform::Engine::Transform& object) {
    // Corner 0 is the bottom left and corner 1 the top left, so their y values bound the object as
    // long as it is not rotated.
    const auto corners =
        object.GetGameObject().GetComponent<Platform::Ui::RectTransform>()->GetWorldCorners();
    return {corners[0].y, corners[1].y};
}

TEST_F(NavigationBarTest, TheGiftHolderIsDrawnOverTheBandAndTheShopCaptionHangsUnderItsButton) {
    EXPECT_GT(giftHolder->GetTransform().GetSiblingIndex(), bar->GetTransform().GetSiblingIndex())
        << "drawn before the bar, the holder sits under its band";

    for (const char* button : {"ShopAndPlay/ShopButton", "TasksButton"}) {
        auto* object = bar->GetTransform().Find(button);
        ASSERT_NE(object, nullptr) << button;
        auto* label = object->Find("Label");
        ASSERT_NE(label, nullptr) << button;
        // The caption's top may reach at most 4 units above the button's bottom edge: with that
        // edge at 100, a top of 104 passes and 105 fails.
        EXPECT_LE(VerticalSpan(*label).second, VerticalSpan(*object).first + 4) << button;
        // The caption hangs below its button but must not drop out of the bar's own rectangle.
        EXPECT_GE(VerticalSpan(*label).first, VerticalSpan(bar->GetTransform()).first) << button;
    }
}

TEST_F(NavigationBarTest, TheBarCoversTheBoardExactlyWhileItsFoldOutIsOpen) {
    // The fold-out shows only with teams on and in a state that includes the social slot, so both
    // are arranged before it is clicked.
    WithTeams(true);
    Inject();
    bar->SetState(State::Merger);
    EXPECT_FALSE(bar->IsCoveringGameBoardArea());

    ClickPath("Canvas/NavigationBar/SocialFoldout/FoldoutButton");
    EXPECT_TRUE(bar->IsCoveringGameBoardArea());
    // The same button closes what it opened, so the second click has to bring the answer back to
    // false.
    ClickPath("Canvas/NavigationBar/SocialFoldout/FoldoutButton");
    EXPECT_FALSE(bar->IsCoveringGameBoardArea());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
