/*
 * Claims tasks on the real task screen and checks the order in which popups, completion, rewards
 * and closing steps happen for each kind of chain. Claim takes the screen's lock and starts
 * CompleteTargetTask; the neighbours the flow awaits are recording doubles that can be held,
 * released or made to fail. Those doubles write into the shared `steps` list, so one vector
 * comparison proves an order across several objects. Derived fixtures choose their task world in
 * the constructor, because the base SetUp builds the world from it. A finished claim, even a
 * failed one, must leave CompletingTask() false.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Event.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletionFlowController.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"
#include "Quillmoor/Gifts/GiftHolderPresenter.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"
#include "Quillmoor/Shop/UI/ShopButtonPresenter.h"
#include "Quillmoor/Shop/UI/ShopNotificationPresenter.h"
#include "Quillmoor/Social/SocialButtonPresenter.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"
#include "Quillmoor/UI/Core/IPresentable.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/EventButtonPresenter.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/NavigationBarPresenter.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/UI/ResourceHeaderTemplate.h"
#include "Quillmoor/UI/ShopAndPlayButtonPresenter.h"
#include "Quillmoor/UI/SocialFoldoutPresenter.h"
#include "Quillmoor/VisualEffects/EffectSceneBuilder.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "Quillmoor/VisualProgression/TaskCompletePopup.h"
#include "Quillmoor/VisualProgression/TaskCompletePopupTemplate.h"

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
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Tasks/ActiveTaskRemovedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/TownMap/MapZoomButtonPresenter.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"
#include "Quillmoor/UI/NotificationHandler.h"
#include "Quillmoor/UI/UnlockLevelIconPresenter.h"
#include "Quillmoor/VisualProgression/IVisualProgressionFlowController.h"
#include "Quillmoor/VisualProgression/IVisualProgressionUIHandle.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskCardPresenter.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Quillmoor/VisualProgression/TaskPopupTemplate.h"
#include "Quillmoor/VisualProgression/TaskScreenTestSupport.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeTeamsServices.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::VisualProgression {
namespace {

using Gameplay::Tasks::TaskData;
using Gameplay::Tasks::Testing::TaskWorld;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Definition = PlayerResources::Rewards::PlayerRewardDefinition;
using Kind = Definition::ResourceTypeEnum;
using Quillmoor::Testing::FakeGifting;
using Quillmoor::Testing::FakeGiftingFlow;
using Quillmoor::Testing::FakeTeams;
using Quillmoor::Testing::FakeTeamsFlow;
using Testing::FakeCardFactory;
using Testing::FakeEvents;

// The screen whose claim lock a test takes, as the claim on the map does before the flow.
class ClaimingTaskPopup final : public TaskPopup {
public:
    // CompleteTargetTask is entered with the lock already held, and the tests then check that the
    // flow gives it back. Without this call those checks would pass on a lock that was never
    // taken.
    void HoldClaim() { completingTask = true; }
};

// A call of a neighbour the flows await: noted in `steps`, then done at once, held until Release, or failed.
class HeldCall {
public:
    // The order inside matters: the step is noted and onCall runs even when the call then fails,
    // and a failure wins over `hold`. The failure comes back inside the returned task and is not
    // thrown, as from an asynchronous neighbour that breaks.
    Platform::Async::Task<> Run(const char* name) {
        if (steps != nullptr) {
            steps->emplace_back(name);
        }
        if (onCall) {
            onCall();
        }
        if (failure) {
            return Platform::Async::Task<>::FromException(failure);
        }
        if (!hold) {
            return Platform::Async::Task<>::CompletedTask();
        }
        // Replaces the source of any earlier held call, so Release() ends the latest one.
        done.emplace();
        return done->GetTask();
    }
    // Does nothing when no call has been held yet, so a test may release without knowing whether
    // the flow has arrived.
    void Release() {
        if (done.has_value()) {
            done->TrySetResult();
        }
    }
    // Null means the call is not noted. The level-up and post-completion doubles stay unnoted
    // unless a test sets this, so an empty `steps` elsewhere says nothing about them.
    std::vector<std::string>* steps = nullptr;
    bool hold = false;
    std::exception_ptr failure;
    std::function<void()> onCall;

private:
    std::optional<Platform::Async::TaskCompletionSource<>> done;
};

class RecordingLevelFlow final : public PlayerLevel::IPlayerLevelFlowController, public HeldCall {
public:
    Platform::Async::Task<> FlushLevelUpPopups(Platform::Async::CancellationToken /*ct*/) override {
        return Run("level-ups");
    }
};

class RecordingPostFlow final : public Gameplay::Tasks::ITaskCompletionFlowController, public HeldCall {
public:
    // Registered steps are dropped; what the tests watch is the moment at which the flow asks for
    // them to be executed.
    void RegisterPostFlowTask(Step /*task*/) override {}
    Platform::Async::Task<> ExecutePostFlowTasks() override { return Run("post-flow"); }
};

// Notes the main screen's town view going away.
class ClosingRecorder final : public Platform::Engine::Component {
public:
    // Points into the fixture, which gtest destroys after TearDown, so a disable during the
    // scene's teardown still finds the list alive.
    std::vector<std::string>* steps = nullptr;

protected:
    void OnDisable() override {
        if (steps != nullptr) {
            steps->emplace_back("meta closed");
        }
    }
};

// A popup of the older layer that notes its showing and ends when the test says (or at once).
class RecordingPresentable final : public Platform::Engine::Component, public UI::IPresentable<> {
public:
    // The entry is "show " and the object's name, then a space and onShow's text if one is set:
    // "show TaskPresentation after completion". onShow is asked at the moment of showing, so its
    // text freezes the state of the task at that point. Without onShow the entry ends at the name,
    // which is what the exact comparison in EachChainGetsItsFlow relies on.
    Platform::Async::Task<> Present(std::any /*payload*/) override {
        steps->push_back("show " + GetGameObject().Name() + (onShow ? " " + onShow() : std::string()));
        GetGameObject().SetActive(true);
        // Not held: the popup opens and closes within this call, so a flow goes straight on and a
        // test sees just the entry in `steps`.
        if (!hold) {
            GetGameObject().SetActive(false);
            return Platform::Async::Task<>::CompletedTask();
        }
        // The wrapper gives access to an optional, and emplace starts a fresh source for this
        // showing; the second dereference below reaches the source itself.
        done->emplace();
        return (*done)->GetTask();
    }
    // Hides the popup first and completes second, so a flow that resumes on the completion finds
    // it already closed. If nothing was held, it merely hides the object.
    void Finish() {
        GetGameObject().SetActive(false);
        if (done->has_value()) {
            (*done)->TrySetResult();
        }
    }
    std::vector<std::string>* steps = nullptr;
    bool hold = false;
    std::function<std::string()> onShow;
    Platform::Engine::RuntimeOnly<std::optional<Platform::Async::TaskCompletionSource<>>> done;
};

class HeldPicture final : public Tarnwick::UI::UIHandleBase, public IVisualProgressionUIHandle {
public:
    [[nodiscard]] Platform::Event<>& OnVisualProgressionTapped() override { return tapped_; }

private:
    Platform::Event<> tapped_;
};

// The renovation picture screen: opens nothing, or fails to open, or, once `open` is set, opens a screen for
// every task that stays until the test ends it.
class HeldPictures final : public IVisualProgressionFlowController {
public:
    // `fail` is looked at before `open`, and a failed or unopened call leaves no trace in `shown`.
    // When a screen does open, `shown` and `screens` grow together, so their last entries belong
    // to the same task.
    Tarnwick::Common::Option<std::shared_ptr<IVisualProgressionUIHandle>> ShowVisualProgression(
        std::string_view taskIdentifier) override {
        if (fail) {
            throw std::runtime_error("picture broke");
        }
        if (!open) {
            // An empty option tells the flow that there is no screen to wait for, and it completes
            // the task without one.
            return {};
        }
        shown.emplace_back(taskIdentifier);
        screens.push_back(std::make_shared<HeldPicture>());
        // The caller shares the handle with `screens`, through which the test later completes or
        // cancels it.
        return std::shared_ptr<IVisualProgressionUIHandle>(screens.back());
    }
    bool open = false;
    bool fail = false;
    std::vector<std::string> shown;
    std::vector<std::shared_ptr<HeldPicture>> screens;
};

// Nobody presses it.
using NoBackInput = Tarnwick::Quillmoor::Testing::FakeBackButtonInput;

// Chain A (two levels, a conversation to start A2), chain "NewTildaRenovates", chain R whose task carries the
// renovation attribute, house chain H; all running.
constexpr const char* kRows =
    R"([{"Type": "A", "Level": 1, "RewardCoins": 10, "RewardExperience": 5, "EndingConversation": "A1End"},
        {"Type": "A", "Level": 2, "StartingConversation": "A2Start"},
        {"Type": "NewTildaRenovates", "Level": 1, "RewardCoins": 3},
        {"Type": "R", "Level": 1, "VisualProgressionAttribute": {"IsEnabled": true}},
        {"Type": "H", "Level": 1}, {"Type": "L", "Level": 1},
        {"Type": "W", "Level": 1, "WantedItems": ["Tool1"]}])";
// A2 is left out on purpose of order: it is not running until A1 is done, which makes it the next
// task that the flow presents.
constexpr const char* kRunning = R"({"Tasks": [{"TaskID": "A1", "IsActive": true},
                                              {"TaskID": "NewTildaRenovates1", "IsActive": true},
                                              {"TaskID": "R1", "IsActive": true},
                                              {"TaskID": "H1", "IsActive": true},
                                              {"TaskID": "L1", "IsActive": true},
                                              {"TaskID": "W1", "IsActive": true}],
                                    "TaskChains": [{"TaskChainID": "A", "IsAccepted": true},
                                                   {"TaskChainID": "NewTildaRenovates", "IsAccepted": true},
                                                   {"TaskChainID": "R", "IsAccepted": true},
                                                   {"TaskChainID": "H", "IsAccepted": true},
                                                   {"TaskChainID": "L", "IsAccepted": true},
                                                   {"TaskChainID": "W", "IsAccepted": true}]})";

// The task screen over a task manager, with the older popup layer holding the real thank-you popup and
// recording conversation, request and house popups, and recording level-up and post-completion steps.
class TaskCompletionFlowTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Reads rows_ and running_ here, once; changing them after this line has no effect on the
        // test.
        world_ = std::make_unique<TaskWorld>(rows_, running_);
        // Remembered for TearDown, which destroys it by hand.
        owned_.push_back(&world_->Build().GetGameObject());
        auto* popups = GameObject::Create(UI::UIController::PopupParentName, &Root());
        popups->AddComponent<Platform::Ui::RectTransform>().Stretch();
        for (const char* name : {"ConversationPopup", "TaskPresentation", "HouseUnlockedView"}) {
            auto* object = GameObject::Create(name, &popups->GetTransform());
            object->SetActive(false);
            // Each recorder sits under the name of the popup it stands in for, and the same name
            // is its key in `recorders` and part of its entry in `steps`.
            auto& recording = object->AddComponent<RecordingPresentable>();
            recording.steps = &steps;
            recorders[name] = &recording;
        }
        thanks = &TaskCompletePopupTemplate::Build(popups->GetTransform());
        thanks->GetGameObject().SetActive(false);
        ui = UI::UIController::Factory().Create();
        backButton =
            std::make_shared<AndroidBackButton::AndroidBackButtonController>(std::make_shared<NoBackInput>());
        backButton->Initialize();
        container_ = Platform::Di::Container::Create();
        // The UI controller takes the back button by injection, so the binding has to exist before
        // Inject is called.
        container_->Bind<AndroidBackButton::IAndroidBackButtonController>().FromInstance(backButton);
        container_->Inject(*ui);

        auto chains = std::make_shared<Gameplay::Tasks::TaskChainConfig>();
        // H is the one house chain. That alone does not select the house flow: the task's card
        // must also be on the list with its presenter, which HouseFlowTest arranges.
        chains->TaskChainSettings = {{"H", true, false, "Marla"}};
        auto characters = std::make_shared<Gameplay::Characters::CharacterAggregate>(
            std::make_shared<Gameplay::Characters::CharacterConfig>());
        std::shared_ptr<UI::ResourceHeaderPresenter> header;
        if (withHeader_) {
            auto& band = Platform::Ui::UiFactory::CreateRect(Root(), "ResourceHeader", {1080, 200});
            band.Set({0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 200});
            // The scene owns the header, so the shared pointer gets a deleter that does nothing; a
            // real one would destroy the component a second time.
            header = std::shared_ptr<UI::ResourceHeaderPresenter>(
                &UI::ResourceHeaderTemplate::Build(band.GetGameObject()),
                [](UI::ResourceHeaderPresenter*) {});
            auto* effects = GameObject::Create("Effects");
            // Kept inactive until the builder has filled in the spawner, so that the component
            // does not come to life half built.
            effects->SetActive(false);
            spawner = &effects->AddComponent<VisualEffects::EffectSpawner>();
            VisualEffects::EffectSceneBuilder::Build(*spawner, GetCanvas());
            effects->SetActive(true);
            // Created without a parent, unlike the objects under Root(), hence listed for
            // TearDown.
            owned_.push_back(effects);
            LayOut();
        }
        auto* object = GameObject::Create("MetaView", &Root());
        object->AddComponent<Platform::Ui::RectTransform>().Stretch();
        auto& notifications = object->AddComponent<UI::NotificationHandler>();
        popup = &object->AddComponent<ClaimingTaskPopup>();
        TaskPopupTemplate::Build(*popup, notifications);
        auto screenContainer = Platform::Di::Container::Create();
        screenContainer->Bind<Gameplay::Tasks::ITaskManager>().FromInstance(world_->controller);
        // Again with the main screen once a test builds one.
        setUpPopup_ = [this, screenContainer, chains, characters,
                       header](std::shared_ptr<UI::IInfoManager> mainScreen) {
            // The arguments go by position, with null for the services these tests do without. The
            // spawner is passed as a plain null when there is none, and otherwise with an empty
            // deleter because its object belongs to the scene.
            popup->Setup(*screenContainer, world_->bus, world_->controller, characters,
                         std::make_shared<Gameplay::Tasks::TaskChainAggregate>(chains, characters), ui,
                         world_->settings, pictures, postFlow, header, factory, teams, teamsFlow, gifting,
                         giftingFlow, nullptr, nullptr, events, nullptr, levelFlow, nullptr, nullptr, nullptr,
                         spawner != nullptr ? std::shared_ptr<VisualEffects::IEffectSpawner>(
                                                  spawner, [](VisualEffects::IEffectSpawner*) {})
                                            : nullptr,
                         nullptr, nullptr, std::move(mainScreen));
        };
        // The first setup has no main screen; tests that need one call MainScreen(), which repeats
        // the setup with it.
        setUpPopup_(nullptr);
        object->SetActive(true);
        RunFrame();
    }
    void TearDown() override {
        backButton->Dispose();
        // These objects go before the fixture's own scene, and the resources are cleared last,
        // when nothing built on them is left.
        for (auto* object : owned_) {
            Platform::Engine::Object::DestroyImmediate(object);
        }
        UiFixture::TearDown();
        Platform::Engine::Resources::Clear();
    }

    // The main screen's manager on the town view (the board hidden), the town view noting its closing in
    // `steps`, and the play button in the navigation bar's slot.
    UI::InfoManager& MainScreen() {
        auto* grid = GameObject::Create("Grid", &Root());
        // Board off and town view on is the state during a claim; going back to the board switches
        // the town view off, and the recorder notes that as "meta closed".
        grid->SetActive(false);
        auto* meta = GameObject::Create("Meta", &Root());
        meta->AddComponent<ClosingRecorder>().steps = &steps;
        auto* play = GameObject::Create("PlayButton", &Root());
        play->AddComponent<Platform::Ui::RectTransform>();
        playButton = play;
        auto& slot =
            GameObject::Create("ShopAndPlay", &Root())->AddComponent<UI::ShopAndPlayButtonPresenter>();
        slot.PlayButton = &play->AddComponent<Platform::Ui::Button>();
        auto& bar = GameObject::Create("NavigationBar", &Root())->AddComponent<UI::NavigationBarPresenter>();
        bar.ShopAndPlayButtonPresenter = &slot;
        auto& info = GameObject::Create("SceneScripts", &Root())->AddComponent<UI::InfoManager>();
        info.gridView = grid;
        info.metaView = meta;
        info.NavigationBarPresenter = &bar;
        // Shared without ownership: the component belongs to the scene, and the popup must not use
        // it after TearDown.
        setUpPopup_(Platform::Di::NonOwning<UI::IInfoManager>(&info));
        return info;
    }

    std::shared_ptr<Gameplay::Tasks::TaskData> TaskOf(const char* id) const {
        return world_->settings->GetTaskByIdentifier(id);
    }
    // Takes the lock first and then starts the flow. The returned task ends when the whole flow
    // has ended, and carries the exception if a neighbour failed.
    Platform::Async::Task<> Claim(const char* id) {
        popup->HoldClaim();
        return popup->CompleteTargetTask(TaskOf(id), {});
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 1000 / kFrameMs + 0.5)); }
    [[nodiscard]] bool Completed(const char* id) const { return world_->controller->IsTaskCompleted(id); }
    // The thank-you popup through its animation and guard, then tapped.
    void TapThanks() {
        // Long enough for the tasks tapped here: with no items the animation takes 2.05 s and with
        // one item, as for W1, 1 + 0.35 + 0.93 + 0.7 = 2.98 s. With the 0.5 s guard that is 3.48 s
        // at most, so a tap at 4 s counts.
        RunSeconds(4);
        thanks->ScreenTapped();
        RunFrame();
    }

    std::vector<std::string> steps;
    std::map<std::string, RecordingPresentable*> recorders;
    TaskCompletePopup* thanks = nullptr;
    ClaimingTaskPopup* popup = nullptr;
    // Null unless withHeader_ was set before SetUp; without it the popup has nothing to fly
    // rewards with.
    VisualEffects::EffectSpawner* spawner = nullptr;
    GameObject* playButton = nullptr;
    std::shared_ptr<UI::UIController> ui;
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<FakeCardFactory> factory = std::make_shared<FakeCardFactory>();
    std::shared_ptr<HeldPictures> pictures = std::make_shared<HeldPictures>();
    std::shared_ptr<FakeEvents> events = std::make_shared<FakeEvents>();
    std::shared_ptr<FakeTeams> teams = std::make_shared<FakeTeams>();
    std::shared_ptr<FakeTeamsFlow> teamsFlow = std::make_shared<FakeTeamsFlow>();
    std::shared_ptr<FakeGifting> gifting = std::make_shared<FakeGifting>();
    std::shared_ptr<FakeGiftingFlow> giftingFlow = std::make_shared<FakeGiftingFlow>();
    std::shared_ptr<RecordingLevelFlow> levelFlow = std::make_shared<RecordingLevelFlow>();
    std::shared_ptr<RecordingPostFlow> postFlow = std::make_shared<RecordingPostFlow>();
    std::unique_ptr<TaskWorld> world_;
    // The world and the header of the next SetUp, for fixtures that need others.
    const char* rows_ = kRows;
    const char* running_ = kRunning;
    bool withHeader_ = false;

private:
    std::shared_ptr<Platform::Di::Container> container_;
    std::function<void(std::shared_ptr<UI::IInfoManager>)> setUpPopup_;
    // Plain pointers to objects that TearDown destroys itself, among them the task world's object.
    std::vector<GameObject*> owned_;
};

TEST_F(TaskCompletionFlowTest, ThePlainFlowThanksCompletesAndPaysBeforeClosingThenPresentsTheNextTask) {
    recorders["TaskPresentation"]->hold = true;
    // The text is worked out when the popup shows, so the entry itself tells whether A1 was
    // complete by then.
    recorders["TaskPresentation"]->onShow = [this] {
        return Completed("A1") ? "after completion" : "before";
    };
    recorders["ConversationPopup"]->onShow = [this] { return Completed("A1") ? "after" : "before"; };
    auto claim = Claim("A1");
    RunFrame();
    EXPECT_TRUE(thanks->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Completed("A1")) << "nothing is completed before the tap";
    TapThanks();
    EXPECT_TRUE(Completed("A1"));
    RunFrames(2);
    EXPECT_FALSE(thanks->GetGameObject().ActiveSelf());
    // First A1's ending conversation, still before the completion, then A2's starting conversation
    // and last the request for A2. The two conversations share one popup and differ in the list
    // only by the text from onShow.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"show ConversationPopup before", "show ConversationPopup after",
                                        "show TaskPresentation after completion"}));
    EXPECT_FALSE(claim.IsCompleted()) << "the flow waits for the request popup";
    // Ending the held request is the last thing the flow waits for; afterwards the claim finishes
    // and the lock is free.
    recorders["TaskPresentation"]->Finish();
    RunSeconds(1);
    EXPECT_TRUE(claim.IsCompleted());
    EXPECT_FALSE(popup->CompletingTask());
}

TEST_F(TaskCompletionFlowTest, EachChainGetsItsFlow) {
    struct Case {
        const char* task;
        bool thanks;
        bool request;
    };
    // NewTildaRenovates: no popup at all; the renovation attribute: no thank-you popup; the last task of a
    // chain: no request; a house chain without its card on the list: the plain flow.
    for (const auto& [task, thanked, requested] :
         {Case{"NewTildaRenovates1", false, false}, Case{"R1", false, false}, Case{"L1", true, false},
          Case{"H1", true, false}}) {
        // All cases run in one world and the entries would add up, so the list is emptied for
        // each. The tasks differ because a completed one stays completed.
        steps.clear();
        auto claim = Claim(task);
        RunFrame();
        EXPECT_EQ(thanks->GetGameObject().ActiveSelf(), thanked) << task;
        if (thanked) {
            TapThanks();
        }
        RunSeconds(1.5);
        EXPECT_TRUE(Completed(task)) << task;
        EXPECT_TRUE(claim.IsCompleted()) << task;
        // None of these chains has a next task, so the expected count is zero in each case; the
        // chain that does lead to a request is covered by the plain flow above.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "show TaskPresentation") == 1, requested) << task;
    }
}

TEST_F(TaskCompletionFlowTest, TheRenovationFlowsCompleteTheTaskOnlyOnceItsPictureScreenHasClosed) {
    pictures->open = true;
    struct Case {
        const char* task;
        // A screen that could not be shown ends cancelled; the task completes all the same.
        bool cancelled;
    };
    for (const auto& [task, cancelled] : {Case{"R1", false}, Case{"NewTildaRenovates1", true}}) {
        SCOPED_TRACE(task);
        auto claim = Claim(task);
        // Far longer than the flow needs when no picture opens, so a task still open afterwards is
        // really waiting for the screen.
        RunSeconds(3);
        ASSERT_FALSE(pictures->shown.empty());
        EXPECT_EQ(pictures->shown.back(), task);
        EXPECT_FALSE(Completed(task)) << "the task waits for its picture";
        EXPECT_FALSE(claim.IsCompleted());
        Tarnwick::UI::IUIHandle& screen = *pictures->screens.back();
        if (cancelled) {
            screen.Cancel();
        } else {
            screen.SetComplete();
        }
        RunSeconds(1.5);
        EXPECT_TRUE(Completed(task));
        EXPECT_TRUE(claim.IsCompleted());
    }
    // One screen for each of the two tasks: neither flow opens its picture twice.
    EXPECT_EQ(pictures->shown.size(), 2U);
}

TEST_F(TaskCompletionFlowTest, ATaskNoLongerCompletableChangesNothingAndReleasesTheClaim) {
    // W1 wants an item the board does not hold (it went while the map moved).
    const std::string before = world_->saves->SubSaveJson("taskSave");
    auto claim = Claim("W1");
    RunFrame();
    // The thank-you popup still appears and is tapped; the refusal comes after that, when the task
    // is to be completed.
    TapThanks();
    RunSeconds(1);
    EXPECT_TRUE(claim.IsCompleted());
    EXPECT_EQ(world_->saves->SubSaveJson("taskSave"), before);
    EXPECT_FALSE(Completed("W1"));
    EXPECT_FALSE(popup->CompletingTask());
    EXPECT_FALSE(thanks->GetGameObject().ActiveSelf());
    EXPECT_TRUE(steps.empty()) << "no request popup, no conversation";
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "not completed"), 1);
}

// The house chain's cards come with their presenter, so its claim runs the house flow.
class HouseFlowTest : public TaskCompletionFlowTest {
protected:
    void SetUp() override {
        TaskCompletionFlowTest::SetUp();
        // The base SetUp has already filled the list with cards lacking a presenter, so the list
        // is populated again once the factory knows the chain.
        factory->presenterChain = "H";
        popup->PopulateTaskList(world_->manager->GetActiveNormalTasks());
        RunFrame();
        // Held, so that a test decides when the view closes; otherwise it would be gone within the
        // call that shows it.
        recorders["HouseUnlockedView"]->hold = true;
        recorders["HouseUnlockedView"]->onShow = [this] { return Completed("H1") ? "after" : "before"; };
    }
    [[nodiscard]] bool ViewShowing() const {
        // Uses at(), because operator[] of a map may insert and is not available in a const
        // method.
        return recorders.at("HouseUnlockedView")->GetGameObject().ActiveSelf();
    }
};

TEST_F(HouseFlowTest, TheLastTaskShowsTheNewHouseAndTheClaimEndsOnlyAfterATapAndTheViewClosing) {
    auto claim = Claim("H1");
    RunSeconds(1.5);
    ASSERT_TRUE(ViewShowing());
    // H1 is the only task of H in this world and so the last one, which is why its claim leads to
    // the new-house view.
    EXPECT_EQ(steps, std::vector<std::string>{"show HouseUnlockedView after"}) << "completed before it shows";
    EXPECT_FALSE(thanks->GetGameObject().ActiveSelf()) << "no thank-you popup on the house flow";
    RunSeconds(3);
    EXPECT_FALSE(claim.IsCompleted()) << "no tap yet";
    EXPECT_FALSE(popup->FindTaskCard(*TaskOf("H1")).HasValue()) << "the list is rebuilt behind the view";

    // The claim needs two things here: a full tap, press and release, and the end of the view.
    // Each is given alone first, with a check that the claim still waits for the other.
    Platform::Engine::Input::InjectPointerDown(Vector2(540, 960));
    RunSeconds(0.5);
    EXPECT_FALSE(claim.IsCompleted()) << "a held press is no tap";
    Platform::Engine::Input::InjectPointerUp(Vector2(540, 960));
    RunFrames(3);
    EXPECT_FALSE(claim.IsCompleted()) << "the view is still closing";

    recorders["HouseUnlockedView"]->Finish();
    RunFrames(2);
    EXPECT_TRUE(claim.IsCompleted());
    EXPECT_FALSE(popup->CompletingTask());
}

TEST_F(HouseFlowTest, ATapThatClosesTheViewDuringItsRevealEndsTheClaimWithoutAnother) {
    auto claim = Claim("H1");
    // At 0.8 s the view is up but its reveal is still running, so the flow is not yet waiting for
    // a tap.
    RunSeconds(0.8);
    ASSERT_TRUE(ViewShowing());
    // The view closes on this tap by itself, before the flow starts listening for one.
    Platform::Engine::Input::InjectPointerDown(Vector2(540, 960));
    RunFrame();
    Platform::Engine::Input::InjectPointerUp(Vector2(540, 960));
    RunFrame();
    recorders["HouseUnlockedView"]->Finish();
    // No further input follows. A flow that insisted on a tap of its own would wait for ever on a
    // view that has already closed.
    RunSeconds(3);
    EXPECT_TRUE(claim.IsCompleted());
    EXPECT_FALSE(popup->CompletingTask());
}

// House chain H with two tasks, its cards with their presenter.
constexpr const char* kHouseRows = R"([{"Type": "H", "Level": 1}, {"Type": "H", "Level": 2}])";
constexpr const char* kHouseRunning = R"({"Tasks": [{"TaskID": "H1", "IsActive": true}],
                                          "TaskChains": [{"TaskChainID": "H", "IsAccepted": true}]})";

class HouseChainTest : public TaskCompletionFlowTest {
protected:
    // The constructor is the right place: gtest runs it before SetUp, and the base SetUp builds
    // the world from these two strings.
    HouseChainTest() {
        rows_ = kHouseRows;
        running_ = kHouseRunning;
    }
    void SetUp() override {
        TaskCompletionFlowTest::SetUp();
        factory->presenterChain = "H";
        popup->PopulateTaskList(world_->manager->GetActiveNormalTasks());
        RunFrame();
    }
};

TEST_F(HouseChainTest, ATaskBeforeTheLastMovesItsCardOnToTheNextTaskInPlace) {
    // The card and the number of cards made are noted before the claim. Afterwards the same object
    // has to show H2 with the count unchanged, which a rebuilt list could not satisfy.
    GameObject* card = popup->FindTaskCard(*TaskOf("H1")).GetOrElse(nullptr);
    ASSERT_NE(card, nullptr);
    const auto made = factory->made.size();
    auto claim = Claim("H1");
    RunSeconds(2.5);
    EXPECT_TRUE(claim.IsCompleted());
    EXPECT_TRUE(Completed("H1"));
    EXPECT_FALSE(thanks->GetGameObject().ActiveSelf());
    EXPECT_TRUE(steps.empty()) << "no new-house view, no request popup";
    EXPECT_EQ(card->GetComponent<TaskCard>()->Data->GetId(), "H2") << "the same card";
    EXPECT_EQ(factory->made.size(), made) << "the list is not rebuilt";
    EXPECT_FALSE(popup->CompletingTask());
}

// The resource header and the effect spawner in place, so rewards really fly; the tutorial chain's task
// pays coins and experience and gives an item.
constexpr const char* kRewardRows =
    R"([{"Type": "NewTildaRenovates", "Level": 1, "RewardCoins": 3, "RewardExperience": 2,
         "Rewards": ["Tool1"]}])";
constexpr const char* kRewardRunning =
    R"({"Tasks": [{"TaskID": "NewTildaRenovates1", "IsActive": true}],
        "TaskChains": [{"TaskChainID": "NewTildaRenovates", "IsAccepted": true}]})";

class RewardFlightTest : public TaskCompletionFlowTest {
protected:
    RewardFlightTest() {
        rows_ = kRewardRows;
        running_ = kRewardRunning;
        withHeader_ = true;
    }
    // Sorted, since the tests care which kinds are in the air and not in which order the spawner
    // keeps them.
    [[nodiscard]] std::vector<int32_t> FlyingTypes() const {
        std::vector<int32_t> types;
        for (auto* flyer : spawner->Flyers()) {
            types.push_back(flyer->Type());
        }
        std::sort(types.begin(), types.end());
        return types;
    }
};

TEST_F(RewardFlightTest, EveryResourceKindFliesToItsHeaderAtOnceAndItemsAndNoneFlyNothing) {
    Definition::Rewards rewards;
    for (const Kind kind :
         {Kind::None, Kind::Item, Kind::Exp, Kind::Energy, Kind::Money, Kind::Gem, Kind::Res}) {
        // Each kind gets the same amount, 5, and only the item carries an identifier, so a
        // difference in what flies comes from the kind.
        rewards.emplace_back(kind == Kind::Item ? "Tool1" : "", 5, kind);
    }
    auto flights = popup->PlayTaskRewardResourceGainAnimation(Vector3(0, 0, 0), rewards, {});
    std::vector<int32_t> expected;
    for (const Kind kind : {Kind::Exp, Kind::Energy, Kind::Money, Kind::Gem}) {
        expected.push_back(Definition::ConvertTypeToInt(kind));
    }
    std::sort(expected.begin(), expected.end());
    // Seven rewards go in and four flyers are expected. The check runs before any frame, so the
    // flights must start within the call and not one after another.
    EXPECT_EQ(FlyingTypes(), expected)
        << "all four at once; a creator material without its controller shows nothing";
    EXPECT_FALSE(flights.IsCompleted());
    RunSeconds(4);
    EXPECT_TRUE(flights.IsCompleted());
    // The returned task and the spawner have to agree: no flyer may be left once the flights count
    // as finished.
    EXPECT_TRUE(spawner->Flyers().empty());
}

TEST_F(RewardFlightTest, TheTutorialChainFliesItsCoinsAndExperienceTogetherWithNothingShownBefore) {
    auto claim = Claim("NewTildaRenovates1");
    RunFrame();
    EXPECT_FALSE(thanks->GetGameObject().ActiveSelf());
    // `open` was left false, so the flow gets no picture screen to wait for and the task completes
    // within the first frame.
    EXPECT_TRUE(Completed("NewTildaRenovates1")) << "completed and paid at once";
    EXPECT_TRUE(spawner->Flyers().empty()) << "the picture has half a second first";
    // Just past the half second before the flights, and early enough that both flyers are still
    // under way.
    RunSeconds(0.55);
    std::vector<int32_t> expected{Definition::ConvertTypeToInt(Kind::Exp),
                                  Definition::ConvertTypeToInt(Kind::Money)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FlyingTypes(), expected) << "the item reward flies nothing";
    EXPECT_FALSE(claim.IsCompleted()) << "the claim waits for the flyers";
    RunSeconds(4);
    EXPECT_TRUE(claim.IsCompleted());
    EXPECT_TRUE(steps.empty()) << "no conversation, no request popup";
}

// After a chain's last task nothing is claimable (W1 wants an item the board lacks), so the flow ends on
// the board.
constexpr const char* kFinishRows =
    R"([{"Type": "L", "Level": 1}, {"Type": "W", "Level": 1, "WantedItems": ["Tool1"]}])";
constexpr const char* kFinishRunning = R"({"Tasks": [{"TaskID": "L1", "IsActive": true},
                                                    {"TaskID": "W1", "IsActive": true}],
                                          "TaskChains": [{"TaskChainID": "L", "IsAccepted": true},
                                                         {"TaskChainID": "W", "IsAccepted": true}]})";

class FinishTest : public TaskCompletionFlowTest {
protected:
    FinishTest() {
        rows_ = kFinishRows;
        running_ = kFinishRunning;
    }
};

TEST_F(FinishTest, LevelUpsThenThePostCompletionStepsThenBackToTheBoard) {
    // Comes before the claim, because the flow can return to the board only with a main screen set
    // up.
    MainScreen();
    levelFlow->steps = &steps;
    // Both neighbours are held so that each release lets the flow take exactly one step; a step
    // started too early would show up in the list compared just before.
    levelFlow->hold = true;
    postFlow->steps = &steps;
    postFlow->hold = true;
    auto claim = Claim("L1");
    RunFrame();
    TapThanks();
    RunSeconds(1);
    // L1 has no conversation and no successor, so the level-ups are the first entry.
    EXPECT_EQ(steps, std::vector<std::string>{"level-ups"});
    levelFlow->Release();
    RunFrames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"level-ups", "post-flow"}));
    EXPECT_FALSE(claim.IsCompleted());
    postFlow->Release();
    RunFrames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"level-ups", "post-flow", "meta closed"}));
    EXPECT_TRUE(claim.IsCompleted());
    EXPECT_FALSE(popup->CompletingTask());
}

TEST_F(TaskCompletionFlowTest, AFailingFlowReleasesTheClaimShowsThePlayButtonAgainAndReportsTheFailure) {
    MainScreen();
    struct Case {
        const char* task;
        bool pictureFails;  // else the level-up screen fails, after the completion
    };
    // Hides the button again right before the level-up call fails, so that in those cases it can
    // be visible at the end only if the failing flow shows it.
    levelFlow->onCall = [this] { playButton->SetActive(false); };
    // The order of the cases counts: R1 fails at its picture first and stays uncompleted, so it
    // can be claimed again in the last case, where it fails after its completion.
    for (const auto& [task, pictureFails] :
         {Case{"R1", true}, Case{"NewTildaRenovates1", false}, Case{"R1", false}}) {
        const std::string what = pictureFails ? "picture broke" : "level-up screen broke";
        pictures->fail = pictureFails;
        // Exactly one neighbour fails in each case, so the message that arrives tells which
        // failure was passed on.
        levelFlow->failure =
            pictureFails ? nullptr : std::make_exception_ptr(std::runtime_error("level-up screen broke"));
        playButton->SetActive(false);
        auto claim = Claim(task);
        RunSeconds(1.5);
        // The claim has to end faulted: the failure is handed to the caller and not swallowed
        // while the screen is tidied up.
        ASSERT_TRUE(claim.IsFaulted()) << task;
        try {
            std::rethrow_exception(claim.Exception());
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(failure.what(), what) << task;
        }
        EXPECT_FALSE(popup->CompletingTask()) << task;
        EXPECT_TRUE(playButton->ActiveSelf()) << task;
        // A picture that breaks comes before the completion and leaves the task open; a level-up
        // screen that breaks comes after it, and the completion is kept.
        EXPECT_EQ(Completed(task), !pictureFails) << task;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression
