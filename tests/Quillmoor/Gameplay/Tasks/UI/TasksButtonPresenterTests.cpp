/*
 * Drives the tasks button as a player and the board would: through its setters, through clicks and
 * through board change events. The fixture builds the button beside a board and an info manager
 * under one UI root, but leaves the button without its `Setup` call. Each test makes that call
 * itself where it needs it, because the behaviour before it is tested as well. Results are read
 * back from the badge object and the count text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Di/BindingBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonTemplate.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {
namespace {

using Platform::Engine::GameObject;

// The tasks button as the scene builds it, beside a bare board and the main-screen manager with a town half.
class TasksButtonPresenterTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* scripts = GameObject::Create("SceneScripts", &Root());
        board = &scripts->AddComponent<Board::ItemManager>();
        info = &scripts->AddComponent<Quillmoor::UI::InfoManager>();
        town = GameObject::Create("MetaView", &Root());
        // The town starts hidden, so finding it active later proves that the click opened it.
        town->SetActive(false);
        info->metaView = town;
        button = &TasksButtonTemplate::Build(Root());
    }

    [[nodiscard]] bool BadgeShown() const { return button->ReadyToCompleteNotification->ActiveSelf(); }
    [[nodiscard]] std::string CountText() const { return button->ReadyToCompleteCount->GetText(); }

    Board::ItemManager* board = nullptr;
    Quillmoor::UI::InfoManager* info = nullptr;
    GameObject* town = nullptr;
    TasksButtonPresenter* button = nullptr;
};

TEST_F(TasksButtonPresenterTest, TheBadgeShowsAPositiveCountAndTheTextAlwaysHoldsIt) {
    struct Case {
        int count;
        bool shown;
        const char* text;
    };
    // Zero and negative counts hide the badge but are still written to the text, unclamped: -1
    // reads "-1".
    for (const Case& c : {Case{3, true, "3"}, Case{0, false, "0"}, Case{-1, false, "-1"}}) {
        button->SetReadyToCompleteCount(c.count);
        EXPECT_EQ(BadgeShown(), c.shown) << c.count;
        EXPECT_EQ(CountText(), c.text);
    }
    button->SetNotStartedTasksNotificationActive(true);
    EXPECT_TRUE(button->NotStartedTasksExistNotification->ActiveSelf());
    button->SetNotStartedTasksNotificationActive(false);
    EXPECT_FALSE(button->NotStartedTasksExistNotification->ActiveSelf());
}

TEST_F(TasksButtonPresenterTest, AClickBeforeTheSetUpDoesNothingAndAfterItOpensTheTown) {
    button->Button()->Press();
    EXPECT_FALSE(info->IsInMetaScreen());
    EXPECT_FALSE(town->ActiveSelf());

    // The scene objects own these components, so the button gets a pointer that does not try to
    // delete them.
    button->Setup(Platform::Di::NonOwning(info));
    button->Button()->Press();

    EXPECT_TRUE(info->IsInMetaScreen());
    EXPECT_TRUE(town->ActiveSelf());
}

TEST_F(TasksButtonPresenterTest, ABoardChangeRecountsOnlyWhileTheButtonIsActive) {
    // No task is running, so none is ready.
    Testing::TaskWorld world;
    world.Build(&Root());
    button->Setup(Platform::Di::NonOwning(info), Platform::Di::NonOwning<Board::IItemManager>(board));
    // A count of 4 cannot come from a recount here, which would give 0, so the text tells whether
    // one took place.
    button->SetReadyToCompleteCount(4);

    button->GetGameObject().SetActive(false);
    board->BoardStateChanged.Invoke();
    EXPECT_EQ(CountText(), "4");

    // Activating the button again is followed by a fresh board event, so the test does not depend
    // on whether activation alone recounts.
    button->GetGameObject().SetActive(true);
    board->BoardStateChanged.Invoke();
    EXPECT_EQ(CountText(), "0");
    EXPECT_FALSE(BadgeShown());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
