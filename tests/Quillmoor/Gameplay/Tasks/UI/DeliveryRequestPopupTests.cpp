/*
 * Drives the task request popup from presentation to closing inside a test UI canvas. The fixture
 * builds the popup inactive and gives it its collaborators; each test then calls Present through
 * Show, keeps the returned task and advances frames by hand. That task is the measure of the
 * popup's life: it stays pending while the popup is open and completes after a closing tap or the
 * back button. A tap has two meanings, depending on whether the request text is still being
 * revealed. Tray contents and the character's tint are read from the popup's own fields.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopup.h"
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopupTemplate.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {
namespace {

using Platform::Engine::GameObject;

// Nobody presses it.
using NoBackInput = Tarnwick::Quillmoor::Testing::FakeBackButtonInput;

// The request popup as the scene builds it, with a house-build chain "Build" and a catalogue of one item.
class DeliveryRequestPopupTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* popups = GameObject::Create(Quillmoor::UI::UIController::PopupParentName, &Root());
        popups->AddComponent<Platform::Ui::RectTransform>().Stretch();
        popup = &DeliveryRequestPopupTemplate::Build(popups->GetTransform());
        // The popup starts inactive, so a later active state can only come from presenting it.
        popup->GetGameObject().SetActive(false);
        backButton =
            std::make_shared<AndroidBackButton::AndroidBackButtonController>(std::make_shared<NoBackInput>());
        backButton->Initialize();
        auto chains = std::make_shared<TaskChainConfig>();
        chains->TaskChainSettings = {{"Build", true, false, "Marla"}};
        auto characters =
            std::make_shared<Characters::CharacterAggregate>(std::make_shared<Characters::CharacterConfig>());
        auto item = std::make_shared<Data::ItemData>();
        item->Identifier = "Tool1";
        item->SetType("Tool");
        item->SetLevel(1);
        // The qualified name selects the base class's Setup, which takes the back button
        // controller; the popup's own Setup below takes the game data.
        popup->PresentableBase::Setup(backButton);
        popup->Setup(characters,
                     std::make_shared<Items::ItemSettingsAggregate>(
                         std::vector<std::shared_ptr<Data::ItemData>>{item}),
                     std::make_shared<TaskChainAggregate>(chains, characters), nullptr);
    }
    // The controller is disposed while the popup and its canvas still exist, before the base
    // fixture's teardown.
    void TearDown() override {
        backButton->Dispose();
        UiFixture::TearDown();
    }

    // Builds a level 1 task. The default chain "Chores" has no entry in the fixture's chain
    // settings, so tests that don't name a chain get an ordinary character picture.
    static std::shared_ptr<TaskData> Task(std::vector<std::string> wanted,
                                          const std::string& chain = "Chores") {
        auto task = std::make_shared<TaskData>();
        task->SetType(chain);
        task->SetLevel(1);
        task->characterName = "Tilda";
        task->WantedItems() = std::move(wanted);
        return task;
    }
    // The payload travels inside a std::any, which can only be read back as the exact type stored,
    // so it has to be wrapped as the popup's own Payload.
    Platform::Async::Task<> Show(const std::shared_ptr<TaskData>& task) {
        return popup->Present(std::any(DeliveryRequestPopup::Payload{task}));
    }
    [[nodiscard]] bool Revealing() const { return popup->TextFader->IsRunning(); }

    DeliveryRequestPopup* popup = nullptr;
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
};

// Taps go through the canvas path here, so the background must also be reachable for clicks. The
// later tests call ScreenTapped directly.
TEST_F(DeliveryRequestPopupTest, TheFirstTapShowsTheWholeRequestAndTheSecondCloses) {
    auto shown = Show(Task({"Tool1"}));
    RunFrames(2);
    ASSERT_TRUE(popup->GetGameObject().ActiveSelf());
    ASSERT_TRUE(Revealing());
    ClickPath("Canvas/Popups/TaskPresentation/Background");
    EXPECT_FALSE(Revealing());
    const auto& text = *popup->RequestText->GetGameObject().GetComponent<Platform::Ui::Text>();
    // The visible character limit has reached the full text length, so the tap finished the reveal
    // and did not merely stop it halfway.
    EXPECT_EQ(text.MaxVisibleCharacters(), static_cast<int>(text.GetText().size()));
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    // The first tap must not end the presentation: whoever awaits it is still waiting.
    EXPECT_FALSE(shown.IsCompleted());
    ClickPath("Canvas/Popups/TaskPresentation/Background");
    // The closing tap gets one frame to take effect before the popup's state and the task are
    // checked.
    RunFrame();
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    EXPECT_TRUE(shown.IsCompleted());
}

TEST_F(DeliveryRequestPopupTest, WantedItemsGetBoxesAsHighAsTheTraysInsideAndRewardsFollowTheItems) {
    auto task = Task({"Tool1", "Unknown", "Tool1"});
    task->Rewards() = {"Tool1"};
    // No frame runs before the checks, so the trays must be filled during the Present call itself.
    auto shown = Show(task);
    const auto& wanted = *popup->RequirementTray;
    // A repeated id keeps its own box and an unknown id isn't dropped, hence three boxes for three
    // entries. The assertion stops the test before the lookups by index below.
    ASSERT_EQ(wanted.ChildCount(), 3);
    // The padding is taken off twice, once above and once below, which leaves the side of a square
    // box.
    const float side = DeliveryRequestPopupTemplate::RequirementTrayHeight -
                       2.0F * static_cast<float>(DeliveryRequestPopupTemplate::RequirementTrayPadding);
    for (int index = 0; index < wanted.ChildCount(); ++index) {
        const auto* size =
            wanted.GetChild(index)->GetGameObject().GetComponent<Platform::Ui::LayoutElement>();
        ASSERT_NE(size, nullptr);
        EXPECT_FLOAT_EQ(size->PreferredWidth(), side);
        EXPECT_FLOAT_EQ(size->PreferredHeight(), side);
    }
    // The unknown id is a coins box: opaque, where a known item's box is an invisible frame.
    EXPECT_FLOAT_EQ(wanted.GetChild(1)->GetGameObject().GetComponent<Platform::Ui::Image>()->GetColor().a, 1);
    EXPECT_FLOAT_EQ(wanted.GetChild(0)->GetGameObject().GetComponent<Platform::Ui::Image>()->GetColor().a, 0);
    EXPECT_EQ(popup->RewardTray->ChildCount(), 1);
}

TEST_F(DeliveryRequestPopupTest, HouseChainsShowTheirCharacterAsASilhouette) {
    // Both chains use the same popup, so the second turn also proves that the black tint of
    // "Build" is taken back for "Chores".
    for (const auto& [chain, black] : {std::pair{"Build", true}, std::pair{"Chores", false}}) {
        auto shown = Show(Task({}, chain));
        const auto color = popup->CharacterImage->GetColor();
        EXPECT_EQ(color.r == 0 && color.g == 0 && color.b == 0, black) << chain;
        RunFrame();
        // The first call ends the text reveal and the second closes. Without a finished
        // presentation the next turn would join the running one.
        popup->ScreenTapped(nullptr);
        popup->ScreenTapped(nullptr);
        RunFrame();
        ASSERT_TRUE(shown.IsCompleted());
    }
}

TEST_F(DeliveryRequestPopupTest, PresentingAgainWhileOpenSharesThePresentationAndRefillsTheTrays) {
    auto first = Show(Task({"Tool1"}));
    RunFrame();
    auto second = Show(Task({"Tool1", "Tool1"}));
    RunFrame();
    // Two boxes rather than three: the box from the first task is cleared before the second task's
    // items are added.
    EXPECT_EQ(popup->RequirementTray->ChildCount(), 2);
    popup->ScreenTapped(nullptr);
    popup->ScreenTapped(nullptr);
    RunFrame();
    // One closing ends both: the second showing joined the running one.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(DeliveryRequestPopupTest, TheBackButtonClosesItOnceOpen) {
    auto shown = Show(Task({"Tool1"}));
    RunFrame();
    // A single press is enough, unlike taps. The handler is called directly because the fake input
    // reports no presses.
    backButton->HandleAndroidBackButtonPressed();
    RunFrame();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
