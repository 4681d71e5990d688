/*
 * Drives the task screen and the renovation viewer through simulated frames and checks, at chosen
 * moments, what is visible, what is recorded as completed and when held rewards are released. The
 * fixtures come in layers: the first puts the popup over a task world, and those above it add a
 * running task, or the viewer with its fader and recording neighbours. A reveal runs from the fade
 * through the tap, the zoom and the lit piece to a second fade, and the task's record changes only
 * after that. The popup and the viewer share the task world, so its records show the result of
 * either. Waiting times add up within a test, so a changed duration shifts the checks that follow
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/Event.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletionFlowController.h"
#include "Quillmoor/Gameplay/Tasks/ITasksAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/Gameplay/Tasks/UI/ITaskCardPresenterFactory.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Items/UI/ChainFinishPopup.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileController.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualization.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualizationsController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/IPresentable.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/NotificationHandler.h"
#include "Quillmoor/VisualProgression/ProgressionViewFlyer.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Quillmoor/VisualProgression/TaskPopupTemplate.h"
#include "Quillmoor/VisualProgression/TaskScreenTestSupport.h"
#include "Quillmoor/VisualProgression/TransitionFader.h"
#include "Quillmoor/VisualProgression/VisualProgressionViewer.h"
#include "Quillmoor/VisualProgression/VisualProgressionViewerTemplate.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/RecordingHaptics.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::VisualProgression {
namespace {

using Gameplay::Tasks::TaskData;
using Gameplay::Tasks::Testing::TaskWorld;
using Platform::Engine::GameObject;
using Definition = PlayerResources::Rewards::PlayerRewardDefinition;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::UiFactory;

// Cards of a plain object with a task card.
class PlainCardFactory final : public Gameplay::Tasks::UI::ITaskCardPresenterFactory {
public:
    // Returns a card on each call, so the option is not empty here. The card hangs under the given
    // parent and its TaskCard holds the task, which ties the card to the task without a real
    // presenter.
    Tarnwick::Common::Option<GameObject*> Instantiate(const std::shared_ptr<TaskData>& task,
                                                      Platform::Engine::Transform& parent) override {
        auto* card = GameObject::Create("Task_" + task->GetId(), &parent);
        card->AddComponent<Platform::Ui::RectTransform>().SetSizeDelta({980, 300});
        card->AddComponent<TaskCard>().Data = task;
        return card;
    }
};

// Handles that note when they are let go.
class RecordingPending final : public PlayerResources::IPendingResourceVisualizationsController {
public:
    // Counts itself in when it is made and out in Dispose. There is no destructor to do it, so a
    // handle that is merely dropped stays counted, and a count of zero proves that the rewards
    // were let go explicitly.
    class Handle final : public PlayerResources::IPendingResourceVisualization {
    public:
        explicit Handle(int32_t* live) : live_(live) { ++*live_; }
        // A repeated call changes nothing; otherwise two calls on one handle could hide another
        // that is still held.
        void Dispose() override {
            if (!disposed_) {
                disposed_ = true;
                --*live_;
            }
        }
        [[nodiscard]] int32_t GetPendingResourceAmount(std::string_view /*code*/) const override { return 0; }

    private:
        // Points at the counter inside the controller that made the handle, so that controller has
        // to outlive the last Dispose.
        int32_t* live_;
        bool disposed_ = false;
    };
    // Makes a handle whatever the rewards are, even for an empty list.
    std::shared_ptr<PlayerResources::IPendingResourceVisualization> CreatePendingRewardsHandle(
        const std::vector<Definition::RewardWithId>& /*rewards*/) override {
        return std::make_shared<Handle>(&live);
    }
    [[nodiscard]] int32_t GetPendingResourceAmount(std::string_view /*code*/) const override { return 0; }
    int32_t live = 0;
};

// Chain C of four levels, C1 running and claimable; the task screen over it.
constexpr const char* kRows =
    R"([{"Type": "C", "Level": 1, "RewardCoins": 10, "RewardExperience": 5}, {"Type": "C", "Level": 2},
        {"Type": "C", "Level": 3}, {"Type": "C", "Level": 4}])";
// Only C1 has a task record; C2 to C4 start without one. The chain is already accepted, so C1 can
// be claimed straight away.
constexpr const char* kRunning = R"({"Tasks": [{"TaskID": "C1", "IsActive": true}],
                                    "TaskChains": [{"TaskChainID": "C", "IsAccepted": true}]})";

// The task screen over a task world of `rows` and `save`, with plain cards and recording reward handles
// and no other neighbours.
class TaskScreenTest : public Platform::Testing::UiFixture {
protected:
    // Creates the world and the popup but does not connect them. RevealTest uses that gap to build
    // the viewer before it calls SetupPopup. The returned object is the one that carries the
    // popup.
    GameObject& BuildScreen(const char* rows, const std::string& save) {
        world_ = std::make_unique<TaskWorld>(rows, save);
        // Noted so that TearDown destroys the world's object.
        owned_.push_back(&world_->Build().GetGameObject());
        auto* object = GameObject::Create("MetaView", &Root());
        object->AddComponent<Platform::Ui::RectTransform>().Stretch();
        auto& notifications = object->AddComponent<UI::NotificationHandler>();
        popup = &object->AddComponent<TaskPopup>();
        // The template works on the popup and the notification handler, so both components must
        // already be on the object.
        TaskPopupTemplate::Build(*popup, notifications);
        return *object;
    }
    // Needs BuildScreen first, as `popup` and `world_` are null until then. It may run a second
    // time on the same popup: the claim test does so to hand over a UI controller. The null
    // arguments are neighbours these tests do without, and `pending` comes last so that held
    // rewards show up in its count.
    void SetupPopup(std::shared_ptr<UI::UIController> ui = nullptr) {
        // One character aggregate serves both the popup and the chain aggregate, so the two see
        // the same characters.
        auto characters = std::make_shared<Gameplay::Characters::CharacterAggregate>(
            std::make_shared<Gameplay::Characters::CharacterConfig>());
        auto screenContainer = Platform::Di::Container::Create();
        popup->Setup(*screenContainer, world_->bus, world_->controller, characters,
                     std::make_shared<Gameplay::Tasks::TaskChainAggregate>(
                         std::make_shared<Gameplay::Tasks::TaskChainConfig>(), characters),
                     std::move(ui), world_->settings, nullptr, nullptr, nullptr,
                     std::make_shared<PlainCardFactory>(), nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pending);
    }
    // The engine objects are destroyed immediately and before the base fixture shuts down.
    // `world_` is a member and is freed only after this method has returned.
    void TearDown() override {
        for (auto* object : owned_) {
            Platform::Engine::Object::DestroyImmediate(object);
        }
        UiFixture::TearDown();
    }
    // Rounds to the nearest whole number of frames; a plain cast would lose a frame whenever the
    // division lands just below a whole number. With a frame of 16 ms, for example, 0.1 s is 6.25
    // frames and runs 6. The time run can therefore miss the time asked for by half a frame, which
    // is why checks keep some distance from the exact end of an animation.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 1000 / kFrameMs + 0.5)); }

    TaskPopup* popup = nullptr;
    std::shared_ptr<RecordingPending> pending = std::make_shared<RecordingPending>();
    std::unique_ptr<TaskWorld> world_;

private:
    std::vector<GameObject*> owned_;
};

class TaskLevelFlightTest : public TaskScreenTest {
protected:
    // The popup gets its neighbours before its object is switched on, and the list is refreshed
    // before a test looks for the card of C1.
    void SetUp() override {
        UiFixture::SetUp();
        GameObject& object = BuildScreen(kRows, kRunning);
        SetupPopup();
        object.SetActive(true);
        popup->RefreshTaskList();
        RunFrame();
    }
};

TEST_F(TaskLevelFlightTest, TheBarMovesToTheChainsShareAndTheHeldRewardsAreLetGoAtTheEnd) {
    const auto task = world_->settings->GetTaskByIdentifier("C1");
    GameObject* card = popup->FindTaskCard(*task).GetOrElse(nullptr);
    ASSERT_NE(card, nullptr);
    // The task is completed at once, and what comes back is a handle that still holds the rewards.
    // The flight takes it over by move, so it must not be used after that.
    auto handle = popup->ExecuteSynchronousTaskCompletion(task);
    ASSERT_TRUE(handle.Completed);
    ASSERT_EQ(pending->live, 1);
    // Put back to zero, so that the 0.25 found later can come only from the flight and not from
    // the completion itself.
    popup->chainProgSlider->SetValue(0);

    auto flight = popup->FlyLevelIconToVisualProgressionBar(task, card, std::move(handle));
    RunSeconds(0.1);
    EXPECT_EQ(popup->chainProgSlider->Value(), 0.0F) << "the bar waits for the badge";
    EXPECT_EQ(pending->live, 1) << "the rewards stay held while the badge flies";
    // 0.7 s in total: enough for the badge to arrive and the bar to fill to 1 of 4 levels, 0.25.
    RunSeconds(0.6);
    EXPECT_NEAR(popup->chainProgSlider->Value(), 0.25F, 1e-4F) << "one of four completed";
    EXPECT_EQ(pending->live, 0);
    EXPECT_TRUE(flight.IsCompleted());
}

TEST_F(TaskLevelFlightTest, WithoutItsCardTheBarStillMovesAndTheRewardsAreLetGo) {
    const auto task = world_->settings->GetTaskByIdentifier("C1");
    auto handle = popup->ExecuteSynchronousTaskCompletion(task);
    popup->chainProgSlider->SetValue(0);
    // With null for the card there is nothing for the badge to start from. The handle still has to
    // be let go, or the rewards would stay held.
    auto flight = popup->FlyLevelIconToVisualProgressionBar(task, nullptr, std::move(handle));
    RunSeconds(0.8);
    EXPECT_TRUE(flight.IsCompleted());
    EXPECT_NEAR(popup->chainProgSlider->Value(), 0.25F, 1e-4F);
    EXPECT_EQ(pending->live, 0);
}

// --- the reveal ---

using RecordingHaptics = ::Tarnwick::Quillmoor::Testing::RecordingHaptics;

// The town naming: it fails, as it does until the town-name screen exists.
class FailingNaming final : public PlayerProfile::IPlayerProfileController {
public:
    Platform::Event<std::string>& CurrentPlayerAvatarChanged() override { return avatarChanged; }
    Platform::Async::Task<TownNameChangeResult> RequestTownNameChange(std::string /*townName*/,
                                                                      Ct /*ct*/) override {
        return Platform::Async::Task<TownNameChangeResult>::FromResult({});
    }
    Platform::Async::Task<> RequestRename(Ct /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] int32_t GetNameChangeCost() const override { return 0; }
    [[nodiscard]] std::vector<NameDeclineReasonType> ValidateName(
        const std::string& /*value*/) const override {
        return {};
    }
    Platform::Async::Task<> ChangePlayerAvatar(Ct /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] PlayerProfile::PublicProfileOption GetCurrentPlayerProfile() const override { return {}; }
    Platform::Async::Task<> ShowPlayerProfile(Ct /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    // Notes the step before it throws, so the failed naming still appears in the order. As this is
    // not a coroutine, the exception leaves the call itself and not a returned task; a caller has
    // to guard the call as well as the waiting.
    Platform::Async::Task<> RunFTUEFlow(Ct /*ct*/) override {
        steps->push_back("naming");
        throw std::runtime_error("no town-name screen");
    }
    Platform::Event<std::string> avatarChanged;
    // Build points this at the fixture's list, which it shares with the other two step recorders.
    // Until then it is null, and a call that notes a step would write through it.
    std::vector<std::string>* steps = nullptr;
};

class RecordingLevelFlow final : public PlayerLevel::IPlayerLevelFlowController {
public:
    // Finished when it returns, so it adds no waiting to the celebration.
    Platform::Async::Task<> FlushLevelUpPopups(Platform::Async::CancellationToken /*ct*/) override {
        steps->push_back("level-ups");
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<std::string>* steps = nullptr;
};

class RecordingPostFlow final : public Gameplay::Tasks::ITaskCompletionFlowController {
public:
    // Registered steps are dropped; only the moment of execution is noted.
    void RegisterPostFlowTask(Step /*task*/) override {}
    Platform::Async::Task<> ExecutePostFlowTasks() override {
        steps->push_back("post-flow");
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<std::string>* steps = nullptr;
};

// The café chain of four renovation stages and a chain without a picture; the save says how far it is.
constexpr const char* kCafeRows =
    R"([{"Type": "CafeRenovates", "Level": 1}, {"Type": "CafeRenovates", "Level": 2},
        {"Type": "CafeRenovates", "Level": 3}, {"Type": "CafeRenovates", "Level": 4},
        {"Type": "Short", "Level": 1}, {"Type": "Short", "Level": 2}, {"Type": "Short", "Level": 3},
        {"Type": "Plain", "Level": 1}, {"Type": "Plain", "Level": 2}, {"Type": "Wants", "Level": 1, "WantedItems": ["Tool1", "Tool2"]}])";

// Marks levels 1 to `completed` as done and the level after them as running: CafeSave(3) has
// CafeRenovates1 to CafeRenovates3 completed and CafeRenovates4 active. With four levels in the
// rows, `completed` may be 0 to 3. The other chains are the same in each save, with Short already
// at its second level.
std::string CafeSave(int completed) {
    std::string tasks;
    for (int level = 1; level <= completed; ++level) {
        // The trailing comma is valid JSON in the end because the running level is appended after
        // the loop, even when the loop adds nothing.
        tasks += R"({"TaskID": "CafeRenovates)" + std::to_string(level) + R"(", "CompletionTimes": 1}, )";
    }
    tasks += R"({"TaskID": "CafeRenovates)" + std::to_string(completed + 1) + R"(", "IsActive": true},
                {"TaskID": "Plain1", "IsActive": true}, {"TaskID": "Wants1", "IsActive": true},
                {"TaskID": "Short1", "CompletionTimes": 1}, {"TaskID": "Short2", "IsActive": true})";
    return R"({"Tasks": [)" + tasks +
           R"(], "TaskChains": [{"TaskChainID": "CafeRenovates", "IsAccepted": true},
        {"TaskChainID": "Plain", "IsAccepted": true}, {"TaskChainID": "Wants", "IsAccepted": true},
        {"TaskChainID": "Short", "IsAccepted": true}]})";
}

// The task screen and the viewer with its fader and templates as the scene builds them.
class RevealTest : public TaskScreenTest {
protected:
    // The viewer and the fader are built between the screen and SetupPopup, and the screen is
    // switched on only when popup and viewer both have their neighbours.
    void Build(int completed) {
        GameObject& object = BuildScreen(kCafeRows, CafeSave(completed));
        auto* popups = GameObject::Create("Popups", &Root());
        popups->AddComponent<Platform::Ui::RectTransform>().Stretch();
        // The viewer is built over the world's manager, the same one whose VisualTemplates some
        // tests extend later with pictures of their own.
        viewer = &VisualProgressionViewerTemplate::Build(popups->GetTransform(), *world_->manager);
        // Hidden at the start, so that a test can see the reveal switch it on.
        viewer->GetGameObject().SetActive(false);
        fader = &VisualProgressionViewerTemplate::BuildFader(popups->GetTransform());
        SetupPopup();
        // The three recorders write into one list, which is what makes the order between them
        // checkable. This has to be done before a reveal can call them.
        naming->steps = levels->steps = postFlow->steps = &steps;
        viewer->Setup(haptics, naming, world_->controller, analytics, nullptr, levels, postFlow, nullptr,
                      nullptr, world_->controller);
        object.SetActive(true);
        popup->InitializeVisualization();
        RunFrame();
    }
    // Only starts the reveal. The returned task moves on as the test runs frames, so it has to be
    // kept to see when the reveal ends.
    Platform::Async::Task<> Reveal(const char* id) {
        return viewer->SetupAndLaunch(world_->settings->GetTaskByIdentifier(id), {});
    }
    // The picture is the first child of the viewer's parent object; the result is null as long as
    // none is loaded.
    [[nodiscard]] GameObject* Picture() const {
        auto* parent = viewer->TaskVisualParent.Get();
        return parent->ChildCount() > 0 ? &parent->GetChild(0)->GetGameObject() : nullptr;
    }
    [[nodiscard]] std::string Record(const char* id) const { return world_->Record(id); }

    VisualProgressionViewer* viewer = nullptr;
    TransitionFader* fader = nullptr;
    std::vector<std::string> steps;
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    std::shared_ptr<FailingNaming> naming = std::make_shared<FailingNaming>();
    std::shared_ptr<RecordingLevelFlow> levels = std::make_shared<RecordingLevelFlow>();
    std::shared_ptr<RecordingPostFlow> postFlow = std::make_shared<RecordingPostFlow>();
    std::shared_ptr<Testing::RecordingTapAnalytics> analytics =
        std::make_shared<Testing::RecordingTapAnalytics>();
};

// The object must carry an Image, since the component is used without a check.
float Alpha(const GameObject& object) {
    return object.GetComponent<Platform::Ui::Image>()->GetColor().a;
}

TEST_F(RevealTest, TheRevealFadesZoomsLightsThePieceAndCompletesOnceAfterTheTap) {
    Build(0);
    auto reveal = Reveal("CafeRenovates1");
    RunFrame();
    EXPECT_TRUE(fader->GetGameObject().ActiveSelf()) << "the fader covers the screen first";
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
    // Measured from the start, the viewer is up after about 0.75 s, the fader is gone by 1.35 s
    // and the tap text is readable by 1.85 s.
    RunSeconds(0.75);
    EXPECT_TRUE(viewer->GetGameObject().ActiveSelf());
    RunSeconds(0.6);
    EXPECT_FALSE(fader->GetGameObject().ActiveSelf()) << "and uncovers it on the viewer";
    RunSeconds(0.5);
    EXPECT_NEAR(viewer->TapInstructionText->GetColor().a, 1.0F, 0.05F);
    ASSERT_NE(Picture(), nullptr);
    // The order of the children is the order of the levels, so child 0 belongs to CafeRenovates1.
    auto& door = *Picture()->GetTransform().GetChild(0);
    EXPECT_EQ(Alpha(door.GetGameObject()), 0.0F);

    // Far longer than any stage so far; if a timer could end the waiting, it would have done so by
    // now.
    RunSeconds(5);
    EXPECT_FALSE(reveal.IsCompleted()) << "it waits for the tap";
    EXPECT_EQ(Record("CafeRenovates1"), R"({"TaskID":"CafeRenovates1","IsActive":true})");
    EXPECT_TRUE(haptics->played.empty());

    Tap({540, 960});
    // One frame for the tap to be taken up; the haptic answer comes at once and not after the
    // zoom.
    RunFrame();
    EXPECT_EQ(haptics->played, (std::vector<Haptics::HapticType>{Haptics::HapticType::MediumImpact}));
    // No flyers to hide: the zoom starts at once.
    RunSeconds(1.0);
    EXPECT_NEAR(Picture()->GetTransform().LocalScale().x, 1.5F, 1e-3F) << "zoomed onto the door";
    // The zoom is over, yet no event has gone out: it belongs to the stage after the zoom and not
    // to the tap itself.
    EXPECT_TRUE(analytics->tapped.empty());
    RunSeconds(0.3);
    EXPECT_EQ(analytics->tapped, (std::vector<std::string>{"CafeRenovates1"}))
        << "without items nothing flies; the event follows the short pause";
    // The first term covers the lighting of the piece and the second the way back from 1.5 to 1.0,
    // which takes about a second, as the test of the zoom alone shows.
    RunSeconds(1.15 + 1.0);
    EXPECT_NEAR(Picture()->GetTransform().LocalScale().x, 1.0F, 1e-3F) << "zoomed out";
    EXPECT_EQ(Record("CafeRenovates1"), R"({"TaskID":"CafeRenovates1","IsActive":true})")
        << "not completed while the reveal shows";
    RunSeconds(1.0 + 0.7);
    EXPECT_TRUE(fader->GetGameObject().ActiveSelf());
    EXPECT_EQ(Record("CafeRenovates1"), R"({"TaskID":"CafeRenovates1","IsActive":true})")
        << "not completed while the screen is covered";
    // Checked while the fader still covers the screen: if the preview changed only later, the
    // uncovered screen would show the old picture for a moment.
    ASSERT_GT(popup->visualPreviewParent->ChildCount(), 0);
    const auto& preview = popup->visualPreviewParent->GetChild(0)->GetGameObject().GetTransform();
    EXPECT_EQ(Alpha(preview.GetChild(0)->GetGameObject()), 1.0F) << "the preview already shows the door";
    // Child 1 belongs to the next level and must stay dark.
    EXPECT_EQ(Alpha(preview.GetChild(1)->GetGameObject()), 0.0F);
    RunSeconds(0.5 + 0.7);
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(fader->GetGameObject().ActiveSelf());
    EXPECT_TRUE(reveal.IsCompleted());
    // A completed record loses IsActive and gains CompletionTimes; in the same step the chain's
    // next level becomes active.
    EXPECT_EQ(Record("CafeRenovates1"), R"({"TaskID":"CafeRenovates1","CompletionTimes":1})");
    EXPECT_EQ(Record("CafeRenovates2"), R"({"TaskID":"CafeRenovates2","IsActive":true})");
    // Still one event after the whole reveal, so later stages do not send it again.
    EXPECT_EQ(analytics->tapped.size(), 1U);
    EXPECT_EQ(pending->live, 0) << "the rewards were let into the header";
    EXPECT_TRUE(steps.empty()) << "no celebration before the chain's last task";
}

TEST_F(RevealTest, FlyersPulseWhileWaitingThenDropAway) {
    Build(0);
    // No item catalogue here: unknown items still fly, as coins.
    auto reveal = viewer->SetupAndLaunch(world_->settings->GetTaskByIdentifier("Wants1"), {});
    RunSeconds(0.1);
    // "Wants" has no picture: it is completed without a reveal (and refused, as the board lacks the items).
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning,
                           "No renovation picture piece for chain Wants level 1"),
              1);
    EXPECT_TRUE(reveal.IsCompleted());

    // Flyers from the run above are removed, so the two counted below are the ones loaded here.
    viewer->currentFlyer->clear();
    // From here the test calls the viewer's stages by hand. The picture must be loaded and
    // `targetUnlock` set before a flyer is loaded, because the flyer takes its target from both.
    ASSERT_TRUE(viewer->LoadVisuals("CafeRenovates"));
    // Counted from zero: 1 stands for level 2 and child 1 of the picture.
    viewer->targetUnlock = 1;
    viewer->LoadFlyer(nullptr);
    viewer->LoadFlyer(nullptr);
    ASSERT_EQ(viewer->currentFlyer->size(), 2U);
    auto* first = (*viewer->currentFlyer)[0].Get();
    auto* second = (*viewer->currentFlyer)[1].Get();
    EXPECT_EQ(first->targetTransform.Get(), viewer->currentVisualObject->GetTransform().GetChild(1));
    EXPECT_NE(first->GetTransform().LocalPosition().x, second->GetTransform().LocalPosition().x)
        << "side by side";

    // Cancelled before the pulse begins, to cover the case in which the tap comes before the first
    // swing.
    Platform::Async::CancellationTokenSource stopped;
    stopped.Cancel();
    // 0.5 lies outside the pulse's range of 0.89 to 1.11, so even one step of the pulse would show
    // as a changed scale.
    first->GetTransform().SetLocalScale(Vector3(0.5F, 0.5F, 0.5F));
    EXPECT_TRUE(first->PrePulseWhile(stopped.Token()).IsCompleted()) << "a stopped pulse ends at once";
    EXPECT_EQ(first->GetTransform().LocalScale().x, 0.5F) << "and leaves the scale";

    Platform::Async::CancellationTokenSource pulse;
    auto pulsing = first->PrePulseWhile(pulse.Token());
    // Both limits start on the wrong side of the range, so the first frame replaces them with real
    // values.
    float low = 2;
    float high = 0;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrame();
        low = std::min(low, first->GetTransform().LocalScale().x);
        high = std::max(high, first->GetTransform().LocalScale().x);
    }
    // The pulse swings by 0.11 around 1; the small allowance is for float rounding.
    EXPECT_GE(low, 0.89F - 1e-4F);
    EXPECT_LE(high, 1.11F + 1e-4F);
    EXPECT_GT(high - low, 0.01F) << "it swings";
    pulse.Cancel();
    RunFrame();
    EXPECT_TRUE(pulsing.IsCompleted());
    // Read after the pulse has ended and compared five frames later, which would expose an
    // animation that goes on after the cancel.
    const float kept = first->GetTransform().LocalScale().x;
    RunFrames(5);
    EXPECT_EQ(first->GetTransform().LocalScale().x, kept) << "the scale stays where it stopped";

    auto hide = viewer->HideFlyers();
    // One waiting time for both flyers: they fade together and not in turn.
    RunSeconds(0.55);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(first->canvasGroup->Alpha(), 0.0F);
    EXPECT_EQ(second->canvasGroup->Alpha(), 0.0F);
}

TEST_F(RevealTest, FlyersLandOneAfterAnotherAndOnlyTheLastLightsItsPiece) {
    Build(0);
    // SetupAndLaunch is not used here, so the viewer has to be switched on by hand.
    viewer->GetGameObject().SetActive(true);
    ASSERT_TRUE(viewer->LoadVisuals("CafeRenovates"));
    auto& picture = viewer->currentVisualObject->GetTransform();
    // A flyer keeps the target that is set when it is loaded. Changing `targetUnlock` between the
    // two loads gives the first one piece 0 and the second piece 1.
    viewer->targetUnlock = 0;
    viewer->LoadFlyer(nullptr);
    viewer->targetUnlock = 1;
    viewer->LoadFlyer(nullptr);
    auto* first = (*viewer->currentFlyer)[0].Get();
    auto* second = (*viewer->currentFlyer)[1].Get();
    // Taken before the animation starts, as the reference for "has not moved yet".
    const Vector3 secondWaiting = second->GetTransform().Position();

    auto landing = viewer->AnimateFlyers();
    RunSeconds(1.0);
    EXPECT_EQ(second->GetTransform().Position(), secondWaiting) << "the second starts 1.11 s after the first";
    // 1.3 s in total, past the 1.11 s delay, so the second flyer must be on its way.
    RunSeconds(0.3);
    EXPECT_NE(second->GetTransform().Position(), secondWaiting);
    // 4.3 s in total, enough for both flights and for the last piece to light up.
    RunSeconds(3);
    EXPECT_TRUE(landing.IsCompleted());
    EXPECT_EQ(Alpha(picture.GetChild(0)->GetGameObject()), 0.0F) << "the first flyer's piece stays as it was";
    EXPECT_GE(Alpha(picture.GetChild(1)->GetGameObject()), 0.99F) << "the last one's piece is lit";
    EXPECT_EQ(second->GetTransform().Position(), picture.GetChild(1)->Position()) << "it landed on its piece";
    static_cast<void>(first);
}

TEST_F(RevealTest, TheChainsLastTaskRevealsEverythingCelebratesAndPutsTheScreenBack) {
    // Three levels are done and the fourth is running, so this reveal finishes the chain.
    Build(3);
    // Fetched before the reveal, so that the checks at the end look at the very objects that were
    // hidden, not at replacements.
    auto* reward = popup->rewardObject.Get();
    auto* bar = popup->chainProgSlider.Get();
    auto reveal = Reveal("CafeRenovates4");
    // Longer than the 1.85 s after which the tap text is readable in the single reveal, so the tap
    // is not made too early.
    RunSeconds(2.5);
    Tap({540, 960});
    // The stages after the tap, one summand after another: 6.3 s, which ends with the preview
    // updated and the celebration not yet checked.
    RunSeconds(0.5 + 1.0 + 0.25 + 0.1 + 1.15 + 1.0 + 1.0 + 0.7 + 0.6);
    ASSERT_GT(popup->visualPreviewParent->ChildCount(), 0);
    auto& preview = popup->visualPreviewParent->GetChild(0)->GetGameObject();
    // The pieces of the three earlier levels must be lit as well, not only the one just revealed.
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(Alpha(preview.GetTransform().GetChild(index)->GetGameObject()), 1.0F) << index;
    }
    RunSeconds(1.5 + 1.0 + 0.6);
    EXPECT_TRUE(viewer->Celebrating());
    EXPECT_FALSE(popup->content->GetGameObject().ActiveSelf()) << "the list steps aside";
    EXPECT_FALSE(reward->ActiveSelf()) << "the reward lifts off into the popup";
    auto* finish = Platform::Engine::Object::FindObjectOfType<Items::UI::ChainFinishPopup>();
    ASSERT_NE(finish, nullptr);
    // A long wait with two purposes: the bar has time to shrink away, and the popup proves that it
    // does not close by itself.
    RunSeconds(5);
    EXPECT_NEAR(bar->GetTransform().LocalScale().x, 0.0F, 1e-3F);
    EXPECT_FALSE(reveal.IsCompleted()) << "the popup waits for its tap";
    // Naming, level-ups and post-flow steps come only after the popup has been closed.
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(finish->titleText->GetColor().a, 1.0F);

    // Raises the button's event directly, so the result does not depend on where the button lies
    // on the screen.
    finish->closeButton->OnClick().Invoke();
    RunSeconds(0.2 + 0.7 + 0.6 + 0.2);
    EXPECT_FALSE(finish->GetGameObject().ActiveSelf());
    // The naming throws, yet the two steps after it still run, in this order. Without that, a
    // failed naming would hold up the player's level-ups.
    EXPECT_EQ(steps, (std::vector<std::string>{"naming", "level-ups", "post-flow"}));
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "town naming"), 1)
        << "a failed naming goes on";
    EXPECT_TRUE(reveal.IsCompleted());
    EXPECT_FALSE(viewer->Celebrating());
    // The shrunken bar and the hidden reward and list are restored by the end of the reveal; the
    // popup remains in use afterwards.
    EXPECT_EQ(bar->GetTransform().LocalScale().x, 1.0F) << "the bar is back";
    EXPECT_TRUE(reward->ActiveSelf()) << "and so is the reward";
    EXPECT_TRUE(popup->content->GetGameObject().ActiveSelf());
    EXPECT_EQ(Record("CafeRenovates4"), R"({"TaskID":"CafeRenovates4","CompletionTimes":1})");
    EXPECT_EQ(haptics->played, (std::vector<Haptics::HapticType>{Haptics::HapticType::MediumImpact,
                                                                 Haptics::HapticType::Success}));
}

// After the celebration the screen shows the town map, unless the chain now first in line has a picture.
class CelebrationViewTest : public RevealTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CelebrationViewTest, TheScreenShowsThePictureViewOnlyWhenTheNextChainHasOne) {
    const bool nextHasPicture = GetParam();
    Build(3);
    // Three chains are still running and any of them may be first in line, so all three get a
    // picture. Without this step none has one.
    if (nextHasPicture) {
        for (const char* chain : {"Plain", "Wants", "Short"}) {
            auto& picture = UiFactory::CreateRect(Root(), chain, Vector2(300, 300));
            UiFactory::CreateImage(picture.GetTransform(), "Piece", Vector2(100, 100));
            // Switched off because it is registered as a template and is not itself meant to be
            // seen on the screen.
            picture.GetGameObject().SetActive(false);
            world_->manager->VisualTemplates.push_back(&picture.GetGameObject());
        }
    }
    EXPECT_FALSE(popup->IsOnMapView()) << "the café's picture is shown while its chain runs";
    auto reveal = Reveal("CafeRenovates4");
    RunSeconds(2.5);
    Tap({540, 960});
    // The celebration test runs 14.4 s from its tap to its last look at the open popup (6.3, 3.1
    // and 5); 16 s leaves some room beyond that.
    RunSeconds(16);
    auto* finish = Platform::Engine::Object::FindObjectOfType<Items::UI::ChainFinishPopup>();
    ASSERT_NE(finish, nullptr);
    finish->closeButton->OnClick().Invoke();
    RunSeconds(2);
    ASSERT_TRUE(reveal.IsCompleted());
    // With a picture the screen stays on the picture view, without one it goes to the map, so the
    // expectation is the parameter turned round.
    EXPECT_EQ(popup->IsOnMapView(), !nextHasPicture);
}

// Runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(NextChain, CelebrationViewTest, ::testing::Bool());

TEST_F(RevealTest, AChainWithoutItsPictureOrPieceIsCompletedWithAWarning) {
    Build(0);
    // "Short" has a picture of one piece, too few for its second level.
    auto& shortPicture = UiFactory::CreateRect(Root(), "Short", Vector2(200, 200));
    // A single piece answers for level 1 only; level 2 would need a second child.
    UiFactory::CreateImage(shortPicture.GetTransform(), "Only", Vector2(100, 100));
    shortPicture.GetGameObject().SetActive(false);
    world_->manager->VisualTemplates.push_back(&shortPicture.GetGameObject());
    struct Case {
        const char* task;
        const char* next;
        const char* warning;
    };
    // Plain has no picture at all, while Short has one that lacks the piece for level 2. Both must
    // end alike: a warning, and a completed task, so that a gap in the art does not block the
    // chain.
    for (const auto& [task, next, warning] :
         {Case{"Plain1", "Plain2", "chain Plain level 1"}, Case{"Short2", "Short3", "chain Short level 2"}}) {
        auto reveal = Reveal(task);
        // One second without a tap is enough here, because neither a fade nor a wait for the
        // player takes place.
        RunSeconds(1);
        EXPECT_TRUE(reveal.IsCompleted()) << task;
        EXPECT_FALSE(fader->GetGameObject().ActiveSelf()) << task << ": nothing is shown";
        EXPECT_EQ(Record(task), std::string(R"({"TaskID":")") + task + R"(","CompletionTimes":1})");
        EXPECT_EQ(Record(next), std::string(R"({"TaskID":")") + next + R"(","IsActive":true})")
            << "its chain goes on";
        EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, warning), 1) << task;
    }
    // Without a screen there is nothing to tap, so neither task sends an event.
    EXPECT_TRUE(analytics->tapped.empty());
}

// --- the zoom ---

TEST_F(RevealTest, TheZoomPivotIsThePiecesPlaceKeptInsideTheCoveredArea) {
    Build(0);
    ASSERT_TRUE(viewer->LoadVisuals("CafeRenovates"));
    auto& picture = *viewer->currentVisualObject->GetComponent<Platform::Ui::RectTransform>();
    // A probe can be moved to places where the picture has no piece of its own.
    auto& piece = UiFactory::CreateRect(picture.GetTransform(), "Probe", Vector2(10, 10));
    struct Case {
        Vector2 at;
        Vector2 pivot;
    };
    constexpr float third = 1.0F / 3.0F;
    // The last case fixes the scale: 45 units left shift the pivot by 0.05 and 96 units up by
    // 0.15, so the picture is 900 by 640. The first case is then its lower left corner, which
    // would give 0. At zoom 1.5 the covered area takes in 1 / 1.5 of the picture, a third to
    // either side of its centre; a pivot below 1/3 or above 2/3 would bring the outside into view.
    for (const auto& [at, pivot] :
         {Case{{-450, -320}, {third, third}}, Case{{0, 0}, {0.5F, 0.5F}},
          Case{{450, 320}, {1 - third, 1 - third}}, Case{{-45, 96}, {0.45F, 0.65F}}}) {
        piece.SetAnchoredPosition(at);
        const Vector2 found = VisualProgressionViewer::ZoomPivot(picture, piece.GetTransform(), 1.5F);
        EXPECT_NEAR(found.x, pivot.x, 1e-4F) << at.x;
        EXPECT_NEAR(found.y, pivot.y, 1e-4F) << at.y;
    }
}

TEST_F(RevealTest, ZoomingOntoTheFirstPieceAndBackHoldsThePicturesPlace) {
    Build(0);
    ASSERT_TRUE(viewer->LoadVisuals("CafeRenovates"));
    auto& picture = *viewer->currentVisualObject->GetComponent<Platform::Ui::RectTransform>();
    // The pivot's position in the world, which has to stay the same through both zooms.
    const Vector3 place = picture.GetTransform().Position();
    // Zoom aims at the piece with this index, so it must be set before the call.
    viewer->targetUnlock = 0;
    // The door stands low on the left: both ways clamped to a third.
    auto zoom = viewer->Zoom(picture, 1.5F);
    RunSeconds(0.5);
    EXPECT_FALSE(zoom.IsCompleted());
    // Checked half way as well, since the picture could drift during the animation and still end
    // in the right place.
    EXPECT_EQ(picture.GetTransform().Position(), place);
    // 1.05 s in total, just beyond the zoom's length of about a second.
    RunSeconds(0.55);
    EXPECT_TRUE(zoom.IsCompleted());
    EXPECT_NEAR(picture.GetTransform().LocalScale().x, 1.5F, 1e-4F);
    EXPECT_NEAR(picture.Pivot().x, 1.0F / 3, 1e-4F);
    EXPECT_NEAR(picture.Pivot().y, 1.0F / 3, 1e-4F);
    // A RectTransform's position is that of its pivot. With the pivot moved and the position kept,
    // the chosen spot of the picture comes to lie where the middle was.
    EXPECT_EQ(picture.GetTransform().Position(), place);

    auto back = viewer->ZoomOut(picture);
    RunSeconds(0.5);
    // Half way from 1.5 to 1.0 is 1.25. An eased movement could be elsewhere at other times; the
    // tolerance allows for half a second not being a whole number of frames.
    EXPECT_NEAR(picture.GetTransform().LocalScale().x, 1.25F, 0.02F) << "linear";
    RunSeconds(0.55);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_NEAR(picture.GetTransform().LocalScale().x, 1.0F, 1e-4F);
    EXPECT_NEAR(picture.Pivot().x, 0.5F, 1e-4F);
    EXPECT_NEAR(picture.Pivot().y, 0.5F, 1e-4F);
    // The pivot is back in the middle and the position is unchanged, so a later zoom starts from
    // the same state.
    EXPECT_EQ(picture.GetTransform().Position(), place);
}

// --- the fader ---

TEST_F(RevealTest, TheFaderCoversHoldsAndUncovers) {
    Build(0);
    // The fader can be reached through a static pointer, which must name the one built by this
    // fixture.
    EXPECT_EQ(TransitionFader::instance, fader);
    EXPECT_FALSE(fader->GetGameObject().ActiveSelf()) << "it hides itself when it wakes";
    auto* image = fader->image.Get();

    auto in = fader->Fade(true);
    EXPECT_TRUE(fader->GetGameObject().ActiveSelf());
    // Still partly clear at 0.45 s and opaque by 0.55 s, so the fade takes about half a second.
    RunSeconds(0.45);
    EXPECT_LT(image->GetColor().a, 1.0F);
    RunSeconds(0.1);
    EXPECT_EQ(image->GetColor().a, 1.0F);
    EXPECT_FALSE(in.IsCompleted()) << "the covered screen is held";
    // 0.8 s in total. The task ends only after the hold, so whoever waits for it changes the
    // screen behind a full cover.
    RunSeconds(0.25);
    EXPECT_TRUE(in.IsCompleted());

    auto out = fader->Fade(false);
    RunSeconds(0.45);
    EXPECT_TRUE(fader->GetGameObject().ActiveSelf());
    // Uncovering has no hold: the task is finished and the object switched off by 0.55 s.
    RunSeconds(0.1);
    EXPECT_TRUE(out.IsCompleted());
    EXPECT_FALSE(fader->GetGameObject().ActiveSelf());

    auto again = fader->Fade(false);
    RunSeconds(0.6);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_FALSE(fader->GetGameObject().ActiveSelf()) << "a fade-out while hidden stays hidden";
}

TEST_F(RevealTest, AFaderWithoutSpeedJumpsToItsEnd) {
    Build(0);
    // Steps of such a size would not bring the fade to its end, so zero and negative speeds have
    // to be handled apart from the stepping.
    for (const float speed : {0.0F, -1.0F}) {
        fader->speed = speed;
        auto in = fader->Fade(true);
        RunFrame();
        EXPECT_EQ(fader->image->GetColor().a, 1.0F) << speed;
        // The jump skips the fade but not the hold on the covered screen.
        RunSeconds(0.25);
        EXPECT_TRUE(in.IsCompleted()) << speed;
        auto out = fader->Fade(false);
        // Two frames are enough, as there is neither a fade nor a hold on the way out.
        RunFrames(2);
        EXPECT_TRUE(out.IsCompleted()) << speed;
        EXPECT_FALSE(fader->GetGameObject().ActiveSelf()) << speed;
    }
}

// --- the claim's flow around the reveal ---

// The request popup of the next task: notes its showing and ends at once.
class RecordingRequest final : public Platform::Engine::Component, public UI::IPresentable<> {
public:
    Platform::Async::Task<> Present(std::any /*payload*/) override {
        // Counts the showings, so a request that is presented twice is noticed as well as one that
        // is left out.
        ++shown;
        return Platform::Async::Task<>::CompletedTask();
    }
    int shown = 0;
};

TEST_F(RevealTest, AClaimOnTheMapShowsTheNextRequestOnceTheRevealHasCompletedTheTask) {
    Build(0);
    // The request popup is placed next to the viewer, under the same parent, and starts switched
    // off.
    auto* popups = viewer->GetTransform().Parent();
    auto* requestObject = GameObject::Create("TaskPresentation", popups);
    auto& request = requestObject->AddComponent<RecordingRequest>();
    requestObject->SetActive(false);
    auto backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(
        std::make_shared<Quillmoor::Testing::FakeBackButtonInput>());
    backButton->Initialize();
    auto ui = UI::UIController::Factory().Create();
    auto container = Platform::Di::Container::Create();
    // The UI controller receives the back button by injection, so the binding must exist before
    // Inject is called.
    container->Bind<AndroidBackButton::IAndroidBackButtonController>().FromInstance(backButton);
    container->Inject(*ui);
    // Build has already set the popup up without a UI controller; this second call replaces that,
    // as the next request cannot be presented without one.
    SetupPopup(ui);
    // The café's picture is shown while its chain runs, so the map has to be chosen explicitly.
    popup->ToggleMap(true);
    popup->RefreshTaskList();
    RunFrame();
    ASSERT_TRUE(popup->IsOnMapView());

    // Goes in through the popup and not through the viewer, so the claim has to start the reveal
    // itself and wait for it.
    auto claim = popup->CompleteTargetTask(world_->settings->GetTaskByIdentifier("CafeRenovates1"), {});
    RunSeconds(2.5);
    EXPECT_TRUE(viewer->GetGameObject().ActiveSelf()) << "the café's chain is revealed";
    Tap({540, 960});
    // Covers the rest of the reveal after the tap and the request that follows it.
    RunSeconds(10);
    EXPECT_EQ(Record("CafeRenovates1"), R"({"TaskID":"CafeRenovates1","CompletionTimes":1})");
    EXPECT_EQ(request.shown, 1) << "the next level's request";
    EXPECT_TRUE(claim.IsCompleted());
    EXPECT_TRUE(popup->FindTaskCard(*world_->settings->GetTaskByIdentifier("CafeRenovates2")).HasValue())
        << "the list was rebuilt with the next level";
    // Initialized by hand above, so it is also disposed by hand, before the fixture is torn down.
    backButton->Dispose();
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression
