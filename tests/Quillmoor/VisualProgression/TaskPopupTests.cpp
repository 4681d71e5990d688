/*
 * Exercises the task popup over a small catalogue and save: the view it opens in, the cards it
 * lists and how they pop in, its subscriptions across reopening, the lookup of a card, and the
 * gifting button. A test calls Screen to build the world and an inactive popup, and most then call
 * Open, which activates the object and so starts the screen's opening work; Close deactivates it.
 * The fakes belong to the fixture and exist before Screen runs, so a test sets their fields first
 * and reads what they recorded afterwards. Frames are run by hand, and animations and deferred
 * destruction need them to show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/BindingBuilder.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Tasks/ActiveTaskRemovedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/TownMap/MapZoomButtonPresenter.h"
#include "Quillmoor/UI/NotificationHandler.h"
#include "Quillmoor/UI/UnlockLevelIconPresenter.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Quillmoor/VisualProgression/TaskPopupTemplate.h"
#include "Quillmoor/VisualProgression/TaskScreenTestSupport.h"
#include "Support/FakeTeamsServices.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::VisualProgression {
namespace {

using Gameplay::Tasks::TaskData;
using Gameplay::Tasks::Testing::TaskWorld;
using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using Quillmoor::Testing::FakeGifting;
using Quillmoor::Testing::FakeGiftingFlow;
using Quillmoor::Testing::FakeTeams;
using Quillmoor::Testing::FakeTeamsFlow;
using Teams::Gifting::TeamsGiftingFlowRequestPopupResult;
using Testing::FakeCardFactory;
using Testing::FakeEvents;

// The screen with its claim lock reachable.
class OpenTaskPopup final : public TaskPopup {
public:
    // Sets the lock as if a claim were under way, without playing one, so that a test can see
    // whether a rebuild of the list clears it.
    void HoldClaim() { completingTask = true; }
};

// A task's id is its type followed by its level, so the second row is "A2". Tests rely on the
// order and the counts: index 1 of the catalogue is taken as A2, and the three levels of "A" make
// one finished task a third of the bar.
constexpr const char* kChains =
    R"([{"Type": "A", "Level": 1}, {"Type": "A", "Level": 2}, {"Type": "A", "Level": 3},
                                    {"Type": "B", "Level": 1}, {"Type": "C", "Level": 1}])";
// A1 done, A2 running; B1 and C1 running too.
constexpr const char* kThreeRunning = R"({"Tasks": [{"TaskID": "A1", "CompletionTimes": 1},
                                                    {"TaskID": "A2", "IsActive": true},
                                                    {"TaskID": "B1", "IsActive": true},
                                                    {"TaskID": "C1", "IsActive": true}],
                                          "TaskChains": [{"TaskChainID": "A", "IsAccepted": true},
                                                         {"TaskChainID": "B", "IsAccepted": true},
                                                         {"TaskChainID": "C", "IsAccepted": true}]})";

// The task screen as the scene builds it, over the task manager of a small catalogue and save, with fakes
// for the card factory, events and teams.
class TaskPopupTest : public Platform::Testing::UiFixture {
protected:
    // The worlds' objects go before the base fixture is torn down. A test that calls Screen in a
    // loop gathers one object per call in owned_, and they all wait until here.
    void TearDown() override {
        for (auto* object : owned_) {
            Platform::Engine::Object::DestroyImmediate(object);
        }
        UiFixture::TearDown();
    }

    // Builds the world and the screen; the screen is set up but not yet opened.
    OpenTaskPopup& Screen(const std::string& taskSave, const char* rows = kChains) {
        // A further call replaces the world and points popup_ at the new screen, while the earlier
        // screen stays under the root. Open and Close reach just the latest screen, so a looping
        // test must close one before it builds the next.
        world_ = std::make_unique<TaskWorld>(rows, taskSave);
        owned_.push_back(&world_->Build().GetGameObject());
        auto* object = GameObject::Create("MetaView", &Root());
        object->AddComponent<Platform::Ui::RectTransform>().Stretch();
        auto& notifications = object->AddComponent<UI::NotificationHandler>();
        popup_ = &object->AddComponent<OpenTaskPopup>();
        TaskPopupTemplate::Build(*popup_, notifications);
        // Setup hands over the dependencies while the object is inactive, which makes Open a real
        // change from inactive to active.
        object->SetActive(false);
        auto container = Platform::Di::Container::Create();
        container->Bind<Gameplay::Tasks::ITaskManager>().FromInstance(world_->controller);
        // The fakes are passed as shared pointers, so what a test changes after this call, such as
        // clearing factory->made, acts on the same objects the screen was given.
        popup_->Setup(*container, world_->bus, world_->controller, nullptr, nullptr, nullptr,
                      world_->settings, nullptr, nullptr, nullptr, factory, teams, teamsFlow, gifting,
                      giftingFlow, nullptr, nullptr, events, nullptr, nullptr, nullptr, nullptr, nullptr);
        return *popup_;
    }
    void Open() { popup_->GetGameObject().SetActive(true); }
    void Close() { popup_->GetGameObject().SetActive(false); }
    [[nodiscard]] TaskWorld& World() const { return *world_; }
    // Looked up on each call because opening points the screen's content at either the map view's
    // list or the renovation view's list; a reference kept from before Open could be the wrong
    // one.
    [[nodiscard]] Platform::Engine::Transform& List() const { return *popup_->content.Get(); }
    // The cards now in the list, by task id, in child order (destroyed ones gone after a frame).
    [[nodiscard]] std::vector<std::string> Cards() const {
        std::vector<std::string> ids;
        for (int index = 0; index < List().ChildCount(); ++index) {
            ids.push_back(List().GetChild(index)->GetGameObject().GetComponent<TaskCard>()->Data->GetId());
        }
        return ids;
    }
    [[nodiscard]] std::vector<Platform::Engine::Transform*> ClaimButtons() const {
        // Entry i belongs to child i of the list, which lets a test compare a card with its own
        // button by index. A child without a task card or a claim button would be a null
        // dereference.
        std::vector<Platform::Engine::Transform*> buttons;
        for (int index = 0; index < List().ChildCount(); ++index) {
            buttons.push_back(&List()
                                   .GetChild(index)
                                   ->GetGameObject()
                                   .GetComponent<TaskCard>()
                                   ->claimButton->GetTransform());
        }
        return buttons;
    }
    // A renovation picture of chain "A" with three flat pieces, as the task manager lists them.
    GameObject& PictureOfA() {
        auto* picture = GameObject::Create("A", &Root());
        picture->AddComponent<Platform::Ui::RectTransform>();
        // One piece for each level of chain "A", so a finished level can be matched to a piece by
        // its position. The pieces carry an image and no group, hence the test reads the alpha of
        // the image's colour.
        for (int piece = 0; piece < 3; ++piece) {
            auto* child = GameObject::Create("Piece" + std::to_string(piece + 1), &picture->GetTransform());
            child->AddComponent<Platform::Ui::RectTransform>();
            child->AddComponent<Platform::Ui::Image>();
        }
        picture->SetActive(false);
        return *picture;
    }

    // A new fixture object is made for each test, so the records start empty there; within a
    // looping test they carry over from case to case and have to be reset by hand.
    std::shared_ptr<FakeCardFactory> factory = std::make_shared<FakeCardFactory>();
    std::shared_ptr<FakeEvents> events = std::make_shared<FakeEvents>();
    std::shared_ptr<FakeTeams> teams = std::make_shared<FakeTeams>();
    std::shared_ptr<FakeTeamsFlow> teamsFlow = std::make_shared<FakeTeamsFlow>();
    std::shared_ptr<FakeGifting> gifting = std::make_shared<FakeGifting>();
    std::shared_ptr<FakeGiftingFlow> giftingFlow = std::make_shared<FakeGiftingFlow>();

private:
    std::unique_ptr<TaskWorld> world_;
    // Not owned, and null until Screen has run, so Open, Close and List need a Screen call first.
    OpenTaskPopup* popup_ = nullptr;
    std::vector<GameObject*> owned_;
};

TEST_F(TaskPopupTest, OpeningWithoutARunningTaskShowsTheMapAndAnEmptyList) {
    // A1 is finished and no task is marked active, so there is no running chain to open on.
    auto& screen = Screen(R"({"Tasks": [{"TaskID": "A1", "CompletionTimes": 1}]})");
    Open();

    EXPECT_TRUE(screen.IsOnMapView());
    EXPECT_FALSE(screen.visualsParent->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.content.Get(), screen.mapViewTaskListContent.Get());
    EXPECT_EQ(List().ChildCount(), 0);
    // The factory was not even asked, so the list is empty for want of tasks and not because cards
    // were refused.
    EXPECT_TRUE(factory->made.empty());
}

TEST_F(TaskPopupTest, OpeningOnARenovationChainShowsItsBarAndExactlyTheCompletedPieces) {
    auto& screen = Screen(kThreeRunning);
    // The picture has to be known to the task manager before Open, since the preview is filled
    // during opening.
    World().manager->VisualTemplates.push_back(&PictureOfA());
    Open();

    EXPECT_FALSE(screen.IsOnMapView());
    EXPECT_TRUE(screen.visualsParent->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.content.Get(), screen.visualTaskListContent.Get());
    // One of the three levels of "A" is finished: A1 counts, the running A2 does not.
    EXPECT_FLOAT_EQ(screen.chainProgSlider->Value(), 1.0F / 3.0F);
    auto& preview = *screen.visualPreviewParent.Get();
    ASSERT_EQ(preview.ChildCount(), 1);
    auto& picture = *preview.GetChild(0);
    std::vector<float> alphas;
    for (int piece = 0; piece < picture.ChildCount(); ++piece) {
        alphas.push_back(
            picture.GetChild(piece)->GetGameObject().GetComponent<Platform::Ui::Image>()->GetColor().a);
    }
    // Piece1 stands for the finished A1. The piece of the running A2 stays hidden just like that
    // of A3, which has not begun.
    EXPECT_EQ(alphas, (std::vector<float>{1, 0, 0}));
    // The list is not limited to the chain in the picture: A2, B1 and C1 each get a card.
    EXPECT_EQ(Cards().size(), 3U);
}

TEST_F(TaskPopupTest, ARenovationChainWithoutAPictureSetsTheBarAndLeavesThePreviewEmpty) {
    auto& screen = Screen(kThreeRunning);
    auto& leftover = PictureOfA();
    // A picture from an earlier showing is put in the preview by hand, while no picture template
    // is registered for the chain. The call must therefore remove the old one although it has
    // nothing to replace it with.
    leftover.GetTransform().SetParent(screen.visualPreviewParent.Get(), false);

    screen.SetVisualProgressionGraphics(true);
    RunFrame();

    EXPECT_FLOAT_EQ(screen.chainProgSlider->Value(), 1.0F / 3.0F);
    EXPECT_EQ(screen.visualPreviewParent->ChildCount(), 0);
}

TEST_F(TaskPopupTest, CardsComeInListOrderAndATaskWithoutACardIsLeftOut) {
    // The event chain "C" moves ahead, which gives C1, A2, B1; the refused B1 then drops out and
    // leaves C1, A2.
    events->eventChains = {"C"};
    factory->refused = "B1";
    Screen(kThreeRunning);
    Open();

    // The fake notes an id before it refuses, so all three requests are counted although two cards
    // result.
    EXPECT_EQ(factory->made.size(), 3U);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"C1", "A2"}));
}

TEST_F(TaskPopupTest, EveryCardPopsInTogetherThenItsClaimButton) {
    auto& screen = Screen(kThreeRunning);
    Open();
    ASSERT_EQ(List().ChildCount(), 3);

    // Reads the horizontal scale of each card, or of each card's claim button when `claims` is
    // true.
    const auto scales = [this](bool claims) {
        std::vector<float> values;
        for (int index = 0; index < List().ChildCount(); ++index) {
            auto* card = List().GetChild(index);
            values.push_back(claims ? ClaimButtons()[static_cast<std::size_t>(index)]->LocalScale().x
                                    : card->LocalScale().x);
        }
        return values;
    };
    const std::vector<float> none(3, 0.0F);
    const std::vector<float> full(3, 1.0F);
    // Right after opening, before a frame has run, cards and buttons are at scale zero, so nothing
    // flashes up at full size.
    EXPECT_EQ(scales(false), none);
    EXPECT_EQ(scales(true), none);
    // 16 ms frames: 0.256 s is short of the card's 0.26 s, 0.288 s past it.
    RunFrames(16);
    EXPECT_LT(scales(false)[0], 1.0F);
    RunFrames(2);
    EXPECT_EQ(scales(false), full);
    EXPECT_LT(scales(true)[2], 1.0F);
    // The claim button's 0.16 s end at 0.42 s.
    RunFrames(7);
    // 25 frames make 0.4 s, just short of the end; three more make 0.448 s, past it.
    EXPECT_LT(scales(true)[0], 1.0F);
    RunFrames(3);
    EXPECT_EQ(scales(true), full);
    static_cast<void>(screen);
}

TEST_F(TaskPopupTest, ReopeningKeepsOneOfEachSubscriptionAndTheSignalRebuildsOnlyWhileOpen) {
    gifting->enabled = true;
    auto& screen = Screen(kThreeRunning);
    // Two full rounds come before the open that is checked. A listener left behind by each Close
    // would raise the counts below from 1 to 3.
    for (int round = 0; round < 2; ++round) {
        Open();
        Close();
    }
    Open();
    EXPECT_EQ(screen.MapZoomButton->ButtonClickedCount(), 1U);
    EXPECT_EQ(screen.TeamsGiftingButton->OnClick().ListenerCount(), 1U);

    RunFrame();
    factory->made.clear();
    screen.HoldClaim();
    // The signal is fired without changing the save, so B1 still runs and the rebuild asks for all
    // three cards again. No frame is run before the checks: the rebuild happens within Fire, and
    // it also releases the claim lock.
    World().bus->Fire(Gameplay::Tasks::ActiveTaskRemovedSignal("B1"));
    EXPECT_EQ(factory->made.size(), 3U);
    EXPECT_FALSE(screen.CompletingTask());

    Close();
    factory->made.clear();
    World().bus->Fire(Gameplay::Tasks::ActiveTaskRemovedSignal("B1"));
    // The closed screen must have dropped its subscription, or it would rebuild a list that nobody
    // sees.
    EXPECT_TRUE(factory->made.empty());
    EXPECT_EQ(screen.TeamsGiftingButton->OnClick().ListenerCount(), 0U);
}

TEST_F(TaskPopupTest, FindTaskCardMatchesChainAndLevelAndTakesTheFirst) {
    auto& screen = Screen(kThreeRunning);
    Open();
    RunFrame();
    const auto a2 = World().settings->GetTaskByIdentifier("A2");
    // The same task twice gives two equally good matches, which shows that the first child wins.
    // The frame that follows lets the three earlier cards disappear, leaving two children.
    screen.PopulateTaskList({a2, a2});
    RunFrame();
    ASSERT_EQ(List().ChildCount(), 2);

    // Another definition of the same chain and level counts.
    const auto sameLevel = Gameplay::Tasks::Testing::Catalogue(kChains)->Assets[1];
    // The pointers must differ, otherwise the lookup could pass by comparing addresses and not
    // chain and level.
    ASSERT_NE(sameLevel.get(), a2.get());
    auto* found = screen.FindTaskCard(*sameLevel).GetOrElse(nullptr);
    EXPECT_EQ(found, &List().GetChild(0)->GetGameObject());
    EXPECT_EQ(screen.GetTaskCardPositionOrCentre(*sameLevel), found->GetTransform().Position());

    const auto absent = World().settings->GetTaskByIdentifier("C1");
    EXPECT_FALSE(screen.FindTaskCard(*absent).HasValue());
    // The expected centre is computed from world corners, so the layout has to be up to date
    // first. Corners 0 and 2 lie opposite each other, and their midpoint is the centre of the
    // rectangle around the list.
    LayOut();
    const auto corners =
        List().Parent()->GetGameObject().GetComponent<Platform::Ui::RectTransform>()->GetWorldCorners();
    EXPECT_EQ(screen.GetTaskCardPositionOrCentre(*absent), (corners[0] + corners[2]) * 0.5F);
}

TEST_F(TaskPopupTest, TheGiftingButtonFollowsTheFeatureAndTheUnlockLevel) {
    struct Case {
        bool enabled;
        int playerLevel;
        bool shown;
        bool interactable;
        bool locked;
    };
    // Level 12 is the threshold: 11 is just short of it. The feature switch alone decides whether
    // the button shows, while the level decides whether it can be pressed and whether the lock is
    // on.
    for (const Case& c : {Case{false, 11, false, false, true}, Case{true, 11, true, false, true},
                          Case{true, 12, true, true, false}}) {
        gifting->enabled = c.enabled;
        teams->playerLevel = c.playerLevel;
        auto& screen = Screen("{}");
        Open();
        auto& button = *screen.TeamsGiftingButton.Get();
        EXPECT_EQ(button.GetGameObject().ActiveSelf(), c.shown) << c.playerLevel;
        EXPECT_EQ(button.IsInteractable(), c.interactable) << c.playerLevel;
        auto& lock = *screen.TeamsGiftingUnlockIcon.Get();
        // ActiveSelf is the icon's own flag, so in the first case the lock counts as active
        // although the button that is switched off shows nothing.
        EXPECT_EQ(lock.GetGameObject().ActiveSelf(), c.locked) << c.playerLevel;
        if (c.locked) {
            EXPECT_EQ(lock.UnlockLevelLabel->GetText(), "12");
        }
        Close();
    }
}

TEST_F(TaskPopupTest, AGiftingClickOpensTheTeamsScreenOnceWhenThereIsSomethingToShow) {
    using Result = TeamsGiftingFlowRequestPopupResult;
    struct Case {
        bool activeRequest;
        Result result;
        int popups;
        std::size_t teamScreens;
    };
    // An active request leads straight to the teams screen with no popup. Without one the popup
    // comes first and its result decides: None ends there, the other two results go on to the
    // teams screen.
    for (const Case& c : {Case{true, Result::None, 0, 1}, Case{false, static_cast<Result>(3), 1, 1},
                          Case{false, Result::HasShownTeaser, 1, 1}, Case{false, Result::None, 1, 0}}) {
        teams->playerLevel = 12;
        gifting->activeRequest = c.activeRequest;
        // The fakes outlive a case, so the popup count and the list of teams screens start afresh
        // here; otherwise the second case would see the first one's entry.
        giftingFlow->shown = 0;
        giftingFlow->result = c.result;
        teamsFlow->shown.clear();
        auto& screen = Screen("{}");
        Open();

        screen.TeamsGiftingButton->Press();
        // The click starts a flow that goes on over later frames, so its outcome is read after a
        // few of them.
        RunFrames(3);

        EXPECT_EQ(giftingFlow->shown, c.popups) << static_cast<int>(c.result);
        ASSERT_EQ(teamsFlow->shown.size(), c.teamScreens) << static_cast<int>(c.result);
        for (const bool highlight : teamsFlow->shown) {
            EXPECT_TRUE(highlight);
        }
        Close();
    }
}

TEST_F(TaskPopupTest, AGiftingPopupStillOpenEndsWithTheTaskScreen) {
    teams->playerLevel = 12;
    // Keeps the popup from finishing, so the flow is still waiting when the screen goes away.
    giftingFlow->hold = true;
    auto& screen = Screen("{}");
    Open();
    screen.TeamsGiftingButton->Press();
    RunFrames(3);
    ASSERT_EQ(giftingFlow->shown, 1);
    EXPECT_FALSE(giftingFlow->cancelled);

    // Quitting destroys the scene but not the game context's token.
    Platform::Engine::Object::Destroy(&screen.GetGameObject());
    RunFrames(2);
    EXPECT_TRUE(giftingFlow->cancelled);
    // A cancelled popup must not be taken for a result that leads on to the teams screen.
    EXPECT_TRUE(teamsFlow->shown.empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression
