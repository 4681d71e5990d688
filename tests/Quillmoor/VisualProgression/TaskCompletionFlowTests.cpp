#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <optional>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Event.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"
#include "Quillmoor/UI/Core/IPresentable.h"
#include "Quillmoor/UI/Core/UIController.h"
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
using Testing::FakeCardFactory;
using Testing::FakeEvents;

// A popup of the older layer that notes its showing and ends when the test says (or at once).
class RecordingPresentable final : public Platform::Engine::Component, public UI::IPresentable<> {
public:
    Platform::Async::Task<> Present(std::any /*payload*/) override {
        steps->push_back("show " + GetGameObject().Name() + (onShow ? " " + onShow() : std::string()));
        GetGameObject().SetActive(true);
        if (!hold) {
            GetGameObject().SetActive(false);
            return Platform::Async::Task<>::CompletedTask();
        }
        done->emplace();
        return (*done)->GetTask();
    }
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

class NoBackInput final : public AndroidBackButton::IAndroidBackButtonInputController {
public:
    [[nodiscard]] Platform::Event<>& OnBackButtonPressed() override { return pressed_; }

private:
    Platform::Event<> pressed_;
};

// Chain A (two levels, a conversation to start A2), chain "NewTildaRenovates", chain R whose task carries the
// renovation attribute, house chain H; all running.
constexpr const char* kRows =
    R"([{"Type": "A", "Level": 1, "RewardCoins": 10, "RewardExperience": 5, "EndingConversation": "A1End"},
        {"Type": "A", "Level": 2, "StartingConversation": "A2Start"},
        {"Type": "NewTildaRenovates", "Level": 1, "RewardCoins": 3},
        {"Type": "R", "Level": 1, "VisualProgressionAttribute": {"IsEnabled": true}},
        {"Type": "H", "Level": 1}, {"Type": "L", "Level": 1},
        {"Type": "W", "Level": 1, "WantedItems": ["Tool1"]}])";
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
// recording conversation, request and house popups.
class TaskCompletionFlowTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        world_ = std::make_unique<TaskWorld>(kRows, kRunning);
        owned_.push_back(&world_->Build().GetGameObject());
        auto* popups = GameObject::Create(UI::UIController::PopupParentName, &Root());
        popups->AddComponent<Platform::Ui::RectTransform>().Stretch();
        for (const char* name : {"ConversationPopup", "TaskPresentation", "HouseUnlockedView"}) {
            auto* object = GameObject::Create(name, &popups->GetTransform());
            object->SetActive(false);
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
        container_->Bind<AndroidBackButton::IAndroidBackButtonController>().FromInstance(backButton);
        container_->Inject(*ui);

        auto chains = std::make_shared<Gameplay::Tasks::TaskChainConfig>();
        chains->TaskChainSettings = {{"H", true, false, "Marla"}};
        auto characters = std::make_shared<Gameplay::Characters::CharacterAggregate>(
            std::make_shared<Gameplay::Characters::CharacterConfig>());
        auto* object = GameObject::Create("MetaView", &Root());
        object->AddComponent<Platform::Ui::RectTransform>().Stretch();
        auto& notifications = object->AddComponent<UI::NotificationHandler>();
        popup = &object->AddComponent<TaskPopup>();
        TaskPopupTemplate::Build(*popup, notifications);
        auto screenContainer = Platform::Di::Container::Create();
        screenContainer->Bind<Gameplay::Tasks::ITaskManager>().FromInstance(world_->controller);
        popup->Setup(*screenContainer, world_->bus, world_->controller, characters,
                     std::make_shared<Gameplay::Tasks::TaskChainAggregate>(chains, characters), ui,
                     world_->settings, nullptr, nullptr, nullptr, factory, teams, teamsFlow, gifting,
                     giftingFlow, nullptr, nullptr, events, nullptr, nullptr, nullptr, nullptr, nullptr);
        object->SetActive(true);
        RunFrame();
    }
    void TearDown() override {
        backButton->Dispose();
        for (auto* object : owned_) {
            Platform::Engine::Object::DestroyImmediate(object);
        }
        UiFixture::TearDown();
    }

    std::shared_ptr<Gameplay::Tasks::TaskData> TaskOf(const char* id) const {
        return world_->settings->GetTaskByIdentifier(id);
    }
    Platform::Async::Task<> Claim(const char* id) { return popup->CompleteTargetTask(TaskOf(id), {}); }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 1000 / kFrameMs + 0.5)); }
    [[nodiscard]] bool Completed(const char* id) const { return world_->controller->IsTaskCompleted(id); }
    // The thank-you popup through its animation and guard, then tapped.
    void TapThanks() {
        RunSeconds(4);
        thanks->ScreenTapped();
        RunFrame();
    }

    std::vector<std::string> steps;
    std::map<std::string, RecordingPresentable*> recorders;
    TaskCompletePopup* thanks = nullptr;
    TaskPopup* popup = nullptr;
    std::shared_ptr<UI::UIController> ui;
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<FakeCardFactory> factory = std::make_shared<FakeCardFactory>();
    std::shared_ptr<FakeEvents> events = std::make_shared<FakeEvents>();
    std::shared_ptr<FakeTeams> teams = std::make_shared<FakeTeams>();
    std::shared_ptr<FakeTeamsFlow> teamsFlow = std::make_shared<FakeTeamsFlow>();
    std::shared_ptr<FakeGifting> gifting = std::make_shared<FakeGifting>();
    std::shared_ptr<FakeGiftingFlow> giftingFlow = std::make_shared<FakeGiftingFlow>();
    std::unique_ptr<TaskWorld> world_;

private:
    std::shared_ptr<Platform::Di::Container> container_;
    std::vector<GameObject*> owned_;
};

TEST_F(TaskCompletionFlowTest, ThePlainFlowThanksCompletesAndPaysBeforeClosingThenPresentsTheNextTask) {
    recorders["TaskPresentation"]->hold = true;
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
    EXPECT_EQ(steps,
              (std::vector<std::string>{"show ConversationPopup before", "show ConversationPopup after",
                                        "show TaskPresentation after completion"}));
    EXPECT_FALSE(claim.IsCompleted()) << "the flow waits for the request popup";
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
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "show TaskPresentation") == 1, requested) << task;
    }
}

TEST_F(TaskCompletionFlowTest, ATaskNoLongerCompletableChangesNothingAndReleasesTheClaim) {
    // W1 wants an item the board does not hold (it went while the map moved).
    const std::string before = world_->saves->TaskJson();
    auto claim = Claim("W1");
    RunFrame();
    TapThanks();
    RunSeconds(1);
    EXPECT_TRUE(claim.IsCompleted());
    EXPECT_EQ(world_->saves->TaskJson(), before);
    EXPECT_FALSE(Completed("W1"));
    EXPECT_FALSE(popup->CompletingTask());
    EXPECT_FALSE(thanks->GetGameObject().ActiveSelf());
    EXPECT_TRUE(steps.empty()) << "no request popup, no conversation";
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "not completed"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression
