/*
 * Drives the thank-you popup frame by frame and checks how long its animation runs, where its
 * items are at given moments, which taps count and what it logs when parts are absent. Show packs
 * a task and the `finish` source's task into a payload and presents it; a tap past the guard
 * completes the payload's exit signal, and setting `finish` then closes the popup. So a
 * presentation has two separate ends: the player's readiness and the flow's permission to close. A
 * test that presents more than once needs a fresh `finish` for each round.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Event.h"
#include "Platform/Di/BindingBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/UI/ResourceIconTemplate.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/VisualProgression/TaskCompletePopup.h"
#include "Quillmoor/VisualProgression/TaskCompletePopupTemplate.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::VisualProgression {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::LogType;

// Nobody presses it.
using NoBackInput = Tarnwick::Quillmoor::Testing::FakeBackButtonInput;

// Identifier and type carry the same string, so a test can name an item by one word such as
// "Tool1".
std::shared_ptr<Gameplay::Data::ItemData> Item(const std::string& id) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    item->Identifier = id;
    item->SetType(id);
    item->SetLevel(1);
    return item;
}

// The thank-you popup as the scene builds it, under a popup parent, with a small item catalogue, a
// house-build chain "Build" and the back button.
class TaskCompletePopupTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* popups = GameObject::Create(UI::UIController::PopupParentName, &Root());
        popups->AddComponent<Platform::Ui::RectTransform>().Stretch();
        popup = &TaskCompletePopupTemplate::Build(popups->GetTransform());
        // Starts hidden, so a later ActiveSelf() of true can come only from a presentation.
        popup->GetGameObject().SetActive(false);
        backButton =
            std::make_shared<AndroidBackButton::AndroidBackButtonController>(std::make_shared<NoBackInput>());
        backButton->Initialize();
        // The qualified call reaches the base class's Setup, which takes the back button; the
        // popup's own Setup, called next, takes the catalogue and the aggregates. Both have to run
        // before the first Present.
        popup->PresentableBase::Setup(backButton);
        SetUpPopup();
    }
    // The scene's resource object, when given, draws the reward icons.
    void SetUpPopup(std::shared_ptr<PlayerResources::IResourceManager> resources = nullptr) {
        auto chains = std::make_shared<Gameplay::Tasks::TaskChainConfig>();
        // The one configured chain. "Chores", the default of Task(), has no entry here, which
        // gives the silhouette test its counterexample.
        chains->TaskChainSettings = {{"Build", true, false, "Marla"}};
        auto characters = std::make_shared<Gameplay::Characters::CharacterAggregate>(
            std::make_shared<Gameplay::Characters::CharacterConfig>());
        // May run a second time on the same popup: the reward tray test does so to hand in a
        // resource object before it presents anything.
        popup->Setup(
            std::make_shared<Items::ItemSettingsAggregate>(
                std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{Item("Tool1"), Item("Plant1")}),
            characters, nullptr, std::make_shared<Gameplay::Tasks::TaskChainAggregate>(chains, characters),
            nullptr, std::move(resources));
    }
    void TearDown() override {
        backButton->Dispose();
        UiFixture::TearDown();
    }

    static std::shared_ptr<Gameplay::Tasks::TaskData> Task(std::vector<std::string> wanted, int cost = 0,
                                                           const std::string& chain = "Chores") {
        auto task = std::make_shared<Gameplay::Tasks::TaskData>();
        task->SetType(chain);
        task->SetLevel(1);
        task->characterName = "Tilda";
        task->WantedItems() = std::move(wanted);
        task->CompleteCost = cost;
        return task;
    }

    // Shows the popup with `task`; it closes once `finish` is set.
    Platform::Async::Task<> Show(const std::shared_ptr<Gameplay::Tasks::TaskData>& task) {
        // The popup receives a copy of the payload inside the any, while the tests read the exit
        // signal from this member. That works because the copies share the signal; a payload with
        // a signal per copy would leave ReadyToExit() false for ever.
        payload.emplace(task, finish.GetTask());
        return popup->Present(std::any(*payload));
    }
    // Frames until the animation has ended; its length in seconds.
    double RunAnimation() {
        // At least one frame runs before the first look at IsAnimating(). The cap of 1000 frames
        // turns an animation that never ends into a wrong length, which fails the comparison,
        // instead of a hanging test.
        int frames = 0;
        RunFrame();
        ++frames;
        while (popup->IsAnimating() && frames < 1000) {
            RunFrame();
            ++frames;
        }
        return frames * kFrameMs / 1000.0;
    }
    // Counts direct children of "Box" by name, so an item is in flight for as long as its object
    // hangs there. It needs the box to exist; the test that destroys the box counts the children
    // of its own spot instead.
    [[nodiscard]] int Flying() const {
        const auto* box = popup->GetTransform().Find("Box");
        int count = 0;
        for (int index = 0; index < box->ChildCount(); ++index) {
            count += box->GetChild(index)->GetGameObject().Name() == "ItemBox" ? 1 : 0;
        }
        return count;
    }
    // TWDebug errors reach the log as exceptions.
    int Errors(const std::string& text) {
        return Logs().Count(LogType::Exception, text) + Logs().Count(LogType::Error, text);
    }
    // The signal is optional, so its presence is tested first and an absent one counts as not
    // ready.
    [[nodiscard]] bool ReadyToExit() const {
        return payload->OnReadyToExit() && payload->OnReadyToExit()->IsCompleted();
    }
    // The added 0.5 rounds to the nearest whole frame, where the cast alone would cut down and let
    // long sums of waits drift early.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 1000 / kFrameMs + 0.5)); }

    TaskCompletePopup* popup = nullptr;
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    Platform::Async::TaskCompletionSource<> finish;
    std::optional<TaskCompletePopup::Payload> payload;
};

TEST_F(TaskCompletePopupTest, TheAnimationLastsTheOpeningThePauseTheFlightsAndTheTray) {
    // Opening 1 s, pause 0.35 s, the last flight lands (n - 1) x 0.28 + 0.93 s later, the tray moves 0.7 s.
    struct Case {
        std::vector<std::string> wanted;
        int cost;
        double seconds;
    };
    // Three items: 1 + 0.35 + (2 x 0.28 + 0.93) + 0.7 = 3.54 s. A cost of 5 adds one more flight,
    // hence 0.28 s more, 3.82 s. With nothing to fly the flight term drops out: 1 + 0.35 + 0.7 =
    // 2.05 s.
    for (const auto& [wanted, cost, seconds] :
         {Case{{"Tool1", "Tool1", "Plant1"}, 0, 3.54}, Case{{"Tool1", "Tool1", "Plant1"}, 5, 3.82},
          Case{{}, 0, 2.05}}) {
        // The source of the previous round is already completed and would let the next popup close
        // at once.
        finish = {};
        auto shown = Show(Task(wanted, cost));
        EXPECT_NEAR(RunAnimation(), seconds, 0.05) << wanted.size() << " items, cost " << cost;
        // This tap falls within the half second after the animation and is ignored; the one 0.6 s
        // later counts.
        popup->ScreenTapped();
        RunSeconds(0.6);
        popup->ScreenTapped();
        finish.TrySetResult();
        RunFrame();
        EXPECT_TRUE(shown.IsCompleted());
    }
}

TEST_F(TaskCompletePopupTest, ItemsLeaveThePlayersHouseOneAfterAnotherAndLandInTheCharacters) {
    auto shown = Show(Task({"Tool1", "Tool1", "Plant1"}));
    // Times from the start: the items leave at 1.35, 1.63 and 1.91 s and land at 2.28, 2.56 and
    // 2.84 s. The checks fall at 1.40, 1.68, 1.96, 2.36 and 2.96 s, each clear of the nearest
    // change by at least 0.05 s.
    RunSeconds(1.35 + 0.05);
    EXPECT_EQ(Flying(), 1);
    RunSeconds(0.28);
    EXPECT_EQ(Flying(), 2);
    RunSeconds(0.28);
    EXPECT_EQ(Flying(), 3);
    RunSeconds(0.4);  // the first has landed 0.93 s after it left
    EXPECT_EQ(Flying(), 2);
    RunSeconds(0.6);  // the last lands 1.49 s after the pause
    EXPECT_EQ(Flying(), 0);
}

TEST_F(TaskCompletePopupTest, TapsCountOnlyHalfASecondAfterTheAnimationAndTheCloseWaitsForTheFlow) {
    auto shown = Show(Task({"Tool1"}));
    // Present has to fill in the signal before it returns, as no frame has run yet.
    ASSERT_TRUE(payload->OnReadyToExit().has_value());
    RunSeconds(1);
    // Three taps that must not count: during the animation, right at its end, and 0.4 s later. The
    // fourth comes about 0.55 s after the end, just past the guard.
    popup->ScreenTapped();
    RunAnimation();
    popup->ScreenTapped();
    RunSeconds(0.4);
    popup->ScreenTapped();
    RunFrame();
    EXPECT_FALSE(ReadyToExit());
    RunSeconds(0.15);
    popup->ScreenTapped();
    RunFrame();
    EXPECT_TRUE(ReadyToExit());
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf()) << "closes only when the flow says";
    finish.TrySetResult();
    RunFrame();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
}

TEST_F(TaskCompletePopupTest, TheHintRisesIntoViewFromOneAndAHalfSecondsAfterTheAnimationOverOneSecond) {
    auto shown = Show(Task({"Tool1"}));
    RunAnimation();
    auto& hint = *popup->InfoContinueText;
    // At 1.4 s the hint is still off, at 2.0 s it is about half way through its fade from 1.5 to
    // 2.5 s, and at 2.6 s it is fully opaque.
    RunSeconds(1.4);
    EXPECT_FALSE(hint.ActiveSelf());
    RunSeconds(0.6);
    ASSERT_TRUE(hint.ActiveSelf());
    const float alpha = hint.GetComponent<Platform::Ui::CanvasGroup>()->Alpha();
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(hint.GetComponent<Platform::Ui::CanvasGroup>()->Alpha(), 1);
}

TEST_F(TaskCompletePopupTest, TheTapAreaTakesTheTap) {
    auto shown = Show(Task({}));
    RunAnimation();
    RunSeconds(0.6);
    ClickPath("Canvas/Popups/TaskCompletion/TapArea");
    RunFrame();
    EXPECT_TRUE(ReadyToExit());
}

TEST_F(TaskCompletePopupTest, TheBackButtonWhileWaitingIsTheTapAndNeverHidesThePopup) {
    auto shown = Show(Task({"Tool1"}));
    RunSeconds(0.5);
    // Pressed in the middle of the opening: the press must neither hide the popup nor be
    // remembered as a tap for later.
    backButton->HandleAndroidBackButtonPressed();
    RunFrame();
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ReadyToExit());
    RunAnimation();
    backButton->HandleAndroidBackButtonPressed();
    RunFrame();
    EXPECT_FALSE(ReadyToExit()) << "the same 500 ms guard as a tap";
    RunSeconds(0.6);
    backButton->HandleAndroidBackButtonPressed();
    RunFrame();
    EXPECT_TRUE(ReadyToExit());
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
}

TEST_F(TaskCompletePopupTest, TheRewardTrayHoldsTheGiftsThenExperienceCoinsAndTheFirstCreatorMaterial) {
    auto* scripts = GameObject::Create("Scripts", &Root());
    auto& resources = scripts->AddComponent<PlayerResources::ResourceManager>();
    auto& icon = PlayerResources::ResourceIconTemplate::Build(Root(), "ResourceTaskIcon", nullptr,
                                                              Platform::Engine::Vector2(100, 100));
    icon.GetGameObject().SetActive(false);
    resources.resourceTaskIconTemplate = &icon.GetGameObject();
    SetUpPopup(Platform::Di::NonOwning<PlayerResources::IResourceManager>(&resources));

    auto task = Task({});
    task->Rewards() = {"Tool1", "Unknown"};
    task->RewardExperience = 5;
    task->RewardCoins = 10;
    // Two materials are offered but one place is expected: two gifts, experience, coins and
    // "CUR_Wood" make five children, and the material is the last, at index 4.
    task->ResourceRewards() = {{"CUR_Wood", 3}, {"CUR_Stone", 4}};
    auto shown = Show(task);
    const auto& tray = *popup->rewardTray;
    ASSERT_EQ(tray.ChildCount(), 5);
    std::vector<std::string> names;
    for (int index = 0; index < tray.ChildCount(); ++index) {
        names.push_back(tray.GetChild(index)->GetGameObject().Name());
    }
    EXPECT_EQ(names[0], "ItemBox");
    EXPECT_EQ(names[1], "ItemBox");
    // A known item is an invisible frame round its icons; an unknown id shows the coins picture.
    EXPECT_FLOAT_EQ(tray.GetChild(0)->GetGameObject().GetComponent<Platform::Ui::Image>()->GetColor().a, 0);
    EXPECT_FLOAT_EQ(tray.GetChild(1)->GetGameObject().GetComponent<Platform::Ui::Image>()->GetColor().a, 1);
    EXPECT_NE(payload->CreatorCurrencyResourcePresenter(), nullptr);
    EXPECT_EQ(&payload->CreatorCurrencyResourcePresenter()->GetGameObject(),
              &tray.GetChild(4)->GetGameObject());
    Platform::Engine::Object::DestroyImmediate(scripts);
}

TEST_F(TaskCompletePopupTest, AHouseChainShowsItsCharacterAsASilhouette) {
    for (const auto& [chain, black] : {std::pair{"Build", true}, std::pair{"Chores", false}}) {
        // Renewed for each round, since the round before has completed it.
        finish = {};
        auto shown = Show(Task({}, 0, chain));
        const auto color = popup->characterImage->GetColor();
        EXPECT_EQ(color.r == 0 && color.g == 0 && color.b == 0, black) << chain;
        RunAnimation();
        RunSeconds(0.6);
        popup->ScreenTapped();
        finish.TrySetResult();
        RunFrame();
    }
}

TEST_F(TaskCompletePopupTest, AMissingBoxIsLoggedAndTheItemsStillFly) {
    Platform::Engine::Object::DestroyImmediate(&popup->GetTransform().Find("Box")->GetGameObject());
    // The houses went with the box; the items fly from a spot of their own.
    auto* spot = GameObject::Create("Spot", &popup->GetTransform());
    spot->AddComponent<Platform::Ui::RectTransform>();
    auto* house = GameObject::Create("House", &spot->GetTransform());
    popup->house1 = &house->AddComponent<Platform::Ui::RectTransform>();
    auto shown = Show(Task({"Tool1"}));
    RunFrame();
    EXPECT_EQ(Errors(TaskCompletePopup::AnimateInFailed), 1);
    // With the opening failed, its 1 s is not waited for: the first item leaves after the 0.35 s
    // pause alone.
    RunSeconds(0.35 + 0.1);
    EXPECT_EQ(spot->GetTransform().ChildCount(), 2) << "the flying item beside the house";
}

TEST_F(TaskCompletePopupTest, AMissingThanksTextIsLoggedAndTheRestShown) {
    popup->thankText = nullptr;
    auto shown = Show(Task({"Tool1"}));
    // Checked without running a frame, so the error has to be logged inside Present itself.
    // "TaskCompletion" is the name of the popup's object.
    EXPECT_EQ(Errors(std::string(TaskCompletePopup::ThanksTextMissing) + "TaskCompletion"), 1);
    EXPECT_TRUE(popup->IsAnimating());
}

TEST_F(TaskCompletePopupTest, APresentationWithoutPayloadIsLoggedAndShowsNothing) {
    // An empty any holds no payload; the returned task must still complete, or a flow awaiting it
    // would stay stuck.
    auto shown = popup->Present(std::any{});
    RunFrame();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(Errors("needs a task and an awaitable"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression
