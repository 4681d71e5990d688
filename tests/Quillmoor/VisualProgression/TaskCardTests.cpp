#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/BindingBuilder.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopup.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardPresenterFactory.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardTemplate.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardTemplateProvider.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/UI/Core/IPresentable.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/InfoTaskCardPresenter.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskCardPresenter.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::VisualProgression {
namespace {

using Gameplay::Tasks::Testing::TaskWorld;
using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Steps = std::vector<std::string>;

// The task screen as far as cards see it: which view it shows, and what cards asked of it.
class RecordingTaskPopup final : public TaskPopup {
public:
    [[nodiscard]] bool IsOnMapView() const override { return onMapView; }
    void HandleTaskChainAccepted(std::string_view chain) override {
        steps->push_back("accepted " + std::string(chain));
    }
    void FocusMap(const std::shared_ptr<Gameplay::Tasks::TaskData>& task, bool autoFocus,
                  GameObject* /*disableObject*/) override {
        steps->push_back(std::string("focus ") + (task ? task->GetId() : "none") +
                         (autoFocus ? " claim" : ""));
    }
    bool onMapView = true;
    Steps* steps = nullptr;
};

// A popup of the older layer that notes its showing; the conversation one ends when the test says.
class RecordingPresentable final : public Platform::Engine::Component, public UI::IPresentable<> {
public:
    Platform::Async::Task<> Present(std::any payload) override {
        steps->push_back("show " + GetGameObject().Name());
        payloads.push_back(std::move(payload));
        return hold ? done->GetTask() : Platform::Async::Task<>::CompletedTask();
    }
    Steps* steps = nullptr;
    bool hold = false;
    std::vector<std::any> payloads;
    Platform::Engine::RuntimeOnly<Platform::Async::TaskCompletionSource<>> done;
};

// The default card made by the factory for a task of a small catalogue, with the task model, the chain
// settings and the older popup layer of a game context around it.
class TaskCardTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Gameplay::Tasks::UI::TaskCardTemplate::Register();
        auto* popups = GameObject::Create(UI::UIController::PopupParentName, &Root());
        popups->AddComponent<Platform::Ui::RectTransform>().Stretch();
        conversation = &Popup(*popups, "ConversationPopup");
        presentation = &Popup(*popups, Gameplay::Tasks::UI::DeliveryRequestPopup::PopupName);
        ui = UI::UIController::Factory().Create();
        auto* screen = GameObject::Create("TaskPopup", &Root());
        popup = &screen->AddComponent<RecordingTaskPopup>();
        popup->steps = &steps;
    }
    void TearDown() override {
        sound_.Dispose();
        if (world_ && world_->manager != nullptr) {
            Platform::Engine::Object::DestroyImmediate(&world_->manager->GetGameObject());
        }
        UiFixture::TearDown();
        Platform::Engine::Resources::Clear();
    }

    RecordingPresentable& Popup(GameObject& popups, const std::string& name) {
        auto* object = GameObject::Create(name, &popups.GetTransform());
        object->SetActive(false);
        auto& presentable = object->AddComponent<RecordingPresentable>();
        presentable.steps = &steps;
        return presentable;
    }

    // The card of `taskId` over these definitions and this progress.
    TaskCardPresenter& Card(const char* rows, const std::string& taskSave, const char* taskId) {
        sound_.Dispose();
        if (world_ && world_->manager != nullptr) {
            Platform::Engine::Object::DestroyImmediate(&world_->manager->GetGameObject());
        }
        world_ = std::make_unique<TaskWorld>(rows, taskSave);
        world_->items = items;
        world_->Build();
        auto chains = std::make_shared<Gameplay::Tasks::TaskChainConfig>();
        chains->TaskChainSettings = {{"Build", true, false, "Marla"}, {"Move", false, true, "Marla"}};
        auto characters = std::make_shared<Gameplay::Characters::CharacterAggregate>(
            std::make_shared<Gameplay::Characters::CharacterConfig>());
        container_ = Platform::Di::Container::Create();
        container_->Bind<Gameplay::Tasks::TaskAggregate>().FromInstance(
            std::make_shared<Gameplay::Tasks::TaskAggregate>(nullptr, world_->settings, world_->saves));
        container_->Bind<Gameplay::Tasks::ITaskController>().FromInstance(world_->controller);
        container_->Bind<Gameplay::Tasks::ITaskManager>().FromInstance(world_->controller);
        container_->Bind<Platform::Di::SignalBus>().FromInstance(world_->bus);
        container_->Bind<Gameplay::Tasks::TaskChainAggregate>().FromInstance(
            std::make_shared<Gameplay::Tasks::TaskChainAggregate>(chains, characters));
        container_->Bind<Gameplay::Characters::CharacterAggregate>().FromInstance(characters);
        container_->Bind<Gameplay::Tasks::ITaskSettingsAggregate>().FromInstance(world_->settings);
        container_->Bind<Items::IItemSettingsAggregate>().FromInstance(
            std::make_shared<Items::ItemSettingsAggregate>(world_->items));
        container_->Bind<UI::UIController>().FromInstance(ui);
        container_->Bind<ITaskPopup>().FromInstance(Platform::Di::NonOwning<ITaskPopup>(popup));
        container_->Bind<Gameplay::Tasks::UI::ITaskCardTemplateProvider>()
            .To<Gameplay::Tasks::UI::TaskCardTemplateProvider>()
            .AsSingle();
        container_->Inject(*ui);
        factory_ = container_->Instantiate<Gameplay::Tasks::UI::TaskCardPresenterFactory>();
        sound_ = world_->bus->Subscribe<Gameplay::Signals::PlaySoundSignal>(
            [this](const Gameplay::Signals::PlaySoundSignal& signal) {
                steps.push_back("sound " + std::to_string(static_cast<int>(signal.SoundType)) + " " +
                                std::to_string(static_cast<int>(signal.Weight)));
            });
        auto* card =
            factory_->Instantiate(world_->settings->GetTaskByIdentifier(taskId), Root()).GetOrElse(nullptr);
        EXPECT_NE(card, nullptr);
        return *card->GetComponent<TaskCardPresenter>();
    }
    [[nodiscard]] TaskWorld& World() const { return *world_; }
    static bool Shown(const Platform::Engine::ObjectRef<GameObject>& object) { return object->ActiveSelf(); }

    // The item catalogue of the next card.
    std::vector<std::shared_ptr<Gameplay::Data::ItemData>> items;
    std::shared_ptr<UI::UIController> ui;
    RecordingTaskPopup* popup = nullptr;
    RecordingPresentable* conversation = nullptr;
    RecordingPresentable* presentation = nullptr;
    Steps steps;

private:
    std::unique_ptr<TaskWorld> world_;
    std::shared_ptr<Platform::Di::Container> container_;
    std::shared_ptr<Gameplay::Tasks::UI::TaskCardPresenterFactory> factory_;
    Platform::Subscription sound_;
};

constexpr const char* kFive =
    R"([{"Type": "A", "Level": 1}, {"Type": "A", "Level": 2}, {"Type": "A", "Level": 3},
                                  {"Type": "A", "Level": 4}, {"Type": "A", "Level": 5}])";
constexpr const char* kThirdOfFive = R"({"Tasks": [{"TaskID": "A1", "CompletionTimes": 1},
                                                  {"TaskID": "A2", "CompletionTimes": 1},
                                                  {"TaskID": "A3", "IsActive": true}],
                                        "TaskChains": [{"TaskChainID": "A", "IsAccepted": true}]})";

TEST_F(TaskCardTest, TheCoinsRowHoldsTheCostOnlyWhenThereIsOneAndTheResourceRowWhatTheTaskPays) {
    Gameplay::Tasks::TaskData free;
    Gameplay::Tasks::TaskData costly;
    costly.CompleteCost = 150;
    EXPECT_TRUE(TaskCardPresenter::GetResourceRequirements(free).empty());
    EXPECT_EQ(TaskCardPresenter::GetResourceRequirements(costly),
              (std::vector<TaskCardPresenter::ResourceRequirement>{{2, 150}}));

    auto& card =
        Card(R"([{"Type": "A", "Level": 1, "CompleteCost": 150, "RewardCoins": 10, "RewardExperience": 5},
                          {"Type": "B", "Level": 1}])",
             R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})", "A1");
    const auto amounts = [](const ResourceCollectionPresenter& row) {
        Steps texts;
        for (const auto& [index, widget] : row.Resources()) {
            texts.push_back(widget->GetTransform()
                                .Find("Amount")
                                ->GetGameObject()
                                .GetComponent<Platform::Ui::Text>()
                                ->GetText());
        }
        return texts;
    };
    EXPECT_EQ(amounts(*card.ResourceRequirementsPresenter), (Steps{"150"}));
    EXPECT_EQ(amounts(*card.ResourceRewardsPresenter), (Steps{"10", "5"}));
    card.LoadTask(World().settings->GetTaskByIdentifier("B1"));
    EXPECT_TRUE(card.ResourceRequirementsPresenter->Resources().empty());
    EXPECT_TRUE(card.ResourceRewardsPresenter->Resources().empty());
}

TEST_F(TaskCardTest, RewardIconsShrinkFromFourRewardsOn) {
    for (const auto& [rewards, small] :
         {std::pair{"[\"Tool1\", \"Tool1\"]", false}, std::pair{"[\"Tool1\", \"Tool1\", \"Tool1\"]", false},
          std::pair{"[\"Tool1\", \"Tool1\", \"Tool1\", \"Tool1\"]", true}}) {
        const std::string rows = std::string(R"([{"Type": "A", "Level": 1, "Rewards": )") + rewards + "}]";
        auto item = std::make_shared<Gameplay::Data::ItemData>();
        item->Identifier = "Tool1";
        item->SetType("Tool");
        item->SetLevel(1);
        items = {item};
        auto& card = Card(rows.c_str(), R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})", "A1");
        auto& row = card.ItemRewardsPresenter->GetTransform();
        const float expected = static_cast<float>(small ? card.SmallWidthOfRewards : card.BigWidthOfRewards);
        ASSERT_GT(row.ChildCount(), 0) << rewards;
        for (int i = 0; i < row.ChildCount(); ++i) {
            EXPECT_FLOAT_EQ(row.GetChild(i)
                                ->GetGameObject()
                                .GetComponent<Platform::Ui::LayoutElement>()
                                ->PreferredWidth(),
                            expected)
                << rewards;
        }
    }
}

TEST_F(TaskCardTest, TheChainBarShowsTheCompletedShareAndMovesOnByOneTask) {
    auto& card = Card(kFive, kThirdOfFive, "A3");
    EXPECT_FLOAT_EQ(card.ChainCompletionSlider->Value(), 0.4F);
    EXPECT_EQ(card.TaskChainCompletionPercentageText->GetText(), "40%");

    const auto move = card.ProgressBarMove(true);
    RunFrames(30);
    EXPECT_TRUE(move.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(card.ChainCompletionSlider->Value(), 0.6F);
    EXPECT_EQ(card.TaskChainCompletionPercentageText->GetText(), "60%");

    card.SetProgressBarTo(1.2F);
    EXPECT_EQ(card.TaskChainCompletionPercentageText->GetText(), "100%");
}

TEST_F(TaskCardTest, TheStateAndLevelBadgeFollowAcceptanceLoopingAndTheView) {
    auto& notAccepted = Card(kFive, R"({"Tasks": [{"TaskID": "A3", "IsActive": true}]})", "A3");
    EXPECT_TRUE(notAccepted.AcceptTaskButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(notAccepted.TaskCompleteButtonPresenter->GetGameObject().ActiveSelf());
    EXPECT_EQ(notAccepted.Level->GetText(), "!");

    auto& looping = Card(R"([{"Type": "L", "Level": 1, "TaskBehaviour": "Sequential"}])",
                         R"({"Tasks": [{"TaskID": "L1", "IsActive": true}],
                             "TaskChains": [{"TaskChainID": "L", "IsAccepted": true}]})",
                         "L1");
    EXPECT_TRUE(Shown(looping.LevelLooping));
    EXPECT_FALSE(looping.Level->GetGameObject().ActiveSelf());
    EXPECT_FALSE(looping.AcceptTaskButton->GetGameObject().ActiveSelf());

    popup->onMapView = false;
    auto& visual = Card(kFive, kThirdOfFive, "A3");
    EXPECT_TRUE(visual.IsShowingVisualTask);
    EXPECT_TRUE(visual.VisualProgressionImage->GetGameObject().ActiveSelf()) << "ActiveVisual";
    EXPECT_EQ(visual.Level->GetText(), "3");
    EXPECT_FALSE(visual.ChainCompletionSlider->GetGameObject().ActiveSelf())
        << "the bar belongs to the map view";

    const bool acceptShown = visual.AcceptTaskButton->GetGameObject().ActiveSelf();
    visual.SetCardState("Finished");
    EXPECT_EQ(
        Logs().Count(LogType::Exception, "Couldn't find activity state with given state name (Finished)"), 1);
    EXPECT_EQ(visual.AcceptTaskButton->GetGameObject().ActiveSelf(), acceptShown);
}

TEST_F(TaskCardTest, TheRequestLineFollowsTheChainKindAndTheStartingConversation) {
    struct Case {
        const char* name;
        const char* rows;
        const char* id;
        const char* term;
        bool character;
        bool levelShown;
    };
    const Case cases[] = {
        {"house build", R"([{"Type": "Build", "Level": 1, "characterName": "Marla"}])", "Build1",
         "TaskRequests/HouseBuild", false, false},
        {"house warming", R"([{"Type": "Move", "Level": 1, "characterName": "Marla"}])", "Move1",
         "TaskRequests/HouseWarming", false, false},
        {"plain", R"([{"Type": "A", "Level": 1, "characterName": "Tilda"}])", "A1", "TaskRequests/Normal",
         true, true},
        {"with a conversation",
         R"([{"Type": "A", "Level": 1, "characterName": "Tilda", "StartingConversation": "Hello"}])", "A1",
         "TaskRequests/Cutscene", true, true},
    };
    for (const Case& c : cases) {
        const std::string save =
            std::string(R"({"Tasks": [{"TaskID": ")") + c.id + R"(", "IsActive": true}]})";
        auto& card = Card(c.rows, save, c.id);
        EXPECT_EQ(card.RequestText->Term(), c.term) << c.name;
        auto* parameters =
            card.RequestText->GetComponent<Platform::Localization::LocalizationParamsManager>();
        const auto character =
            parameters ? parameters->GetParameterValue(TaskCardPresenter::CHARACTER) : std::nullopt;
        EXPECT_EQ(character.has_value(), c.character) << c.name;
        if (c.character) {
            EXPECT_EQ(*character, "Characters/Tilda/Name") << c.name;
            EXPECT_TRUE(parameters->IsParameterLocalized(TaskCardPresenter::CHARACTER)) << c.name;
        }
        EXPECT_EQ(Shown(card.LevelRootObject), c.levelShown) << c.name;
        const auto* fill =
            card.ChainCompletionSlider->FillRect()->GetGameObject().GetComponent<Platform::Ui::Image>();
        EXPECT_EQ(fill->GetColor(), c.levelShown ? card.NormalFillColor : card.houseBuildFillColor) << c.name;
        card.UpdateVisualisation();
        const auto& portrait = *card.CharacterImage;
        EXPECT_EQ(portrait.GetColor(),
                  c.levelShown ? Platform::Ui::Color::White() : Platform::Ui::Color::Black())
            << c.name;
        EXPECT_EQ(portrait.GetTransform().ChildCount(), c.levelShown ? 0 : 1)
            << c.name << ": one question mark";
    }
}

TEST_F(TaskCardTest, AcceptingSavesTheChainPlaysTheConversationThenPresentsTheTask) {
    auto& card = Card(R"([{"Type": "A", "Level": 1, "StartingConversation": "TildaIntro"}])",
                      R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})", "A1");
    conversation->hold = true;
    ClickPath("Canvas/Task_A1/AcceptTaskButton");
    EXPECT_NE(World().saves->SubSaveJson("taskSave").find(R"({"TaskChainID":"A","IsAccepted":true})"),
              std::string::npos);
    EXPECT_EQ(steps, (Steps{"show ConversationPopup"})) << "the rest waits for the conversation";
    EXPECT_EQ(std::any_cast<Conversation::ConversationPresenter::Payload>(conversation->payloads.at(0))
                  .YarnNodeName,
              "TildaIntro");

    conversation->done->TrySetResult();
    EXPECT_EQ(steps, (Steps{"show ConversationPopup", "accepted A", "show TaskPresentation", "sound 13 1"}));
    EXPECT_EQ(
        std::any_cast<Gameplay::Tasks::UI::DeliveryRequestPopup::Payload>(presentation->payloads.at(0)).Task,
        card.Model());
    EXPECT_FALSE(card.AcceptTaskButton->GetGameObject().ActiveSelf()) << "redrawn as accepted";
    EXPECT_TRUE(card.TaskCompleteButtonPresenter->GetGameObject().ActiveSelf());
}

TEST_F(TaskCardTest, ThePortraitFocusesTheMapWithoutClaiming) {
    auto& card = Card(kFive, kThirdOfFive, "A3");
    card.HandleCharacterClicked();
    EXPECT_EQ(steps, (Steps{"focus A3"}));
}

TEST_F(TaskCardTest, CheckMarksTickOnlyTheCardOfThatTaskAndTheInfoBarCopyKeepsToItsOwnPresenter) {
    auto& card =
        Card(R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool1", "Tool2"]}, {"Type": "B", "Level": 1}])",
             R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})", "A1");
    auto& taskCard = *card.GetComponent<TaskCard>();
    auto& manager = *World().manager;
    const auto& widgets = card.RequirementPresenter->RequirementInstances();
    ASSERT_EQ(widgets.size(), 2U);
    const auto ready = [&widgets](int32_t index) {
        return widgets.at(index)
            .SceneObject->GetTransform()
            .Find("ReadyIndicator")
            ->GetGameObject()
            .ActiveSelf();
    };

    manager.ActivateCheckMarksEvent.Invoke(*World().settings->GetTaskByIdentifier("B1"), 1);
    EXPECT_FALSE(ready(1)) << "another task";
    manager.ActivateCheckMarksEvent.Invoke(*World().settings->GetTaskByIdentifier("A1"), 1);
    EXPECT_TRUE(ready(1));
    EXPECT_FALSE(ready(0));

    taskCard.Data = nullptr;
    manager.ActivateCheckMarksEvent.Invoke(*World().settings->GetTaskByIdentifier("A1"), 0);
    EXPECT_EQ(Logs().Count(LogType::Warning, TaskCard::NoTaskWarning), 1);
    EXPECT_FALSE(ready(0));

    class RecordingInfoCard final : public UI::InfoTaskCardPresenter {
    public:
        void HandleSelectedTaskChanged(const std::shared_ptr<Gameplay::Tasks::TaskData>& task) override {
            loaded = task ? task->GetId() : "none";
        }
        void SetRequiredItemReady(int32_t index, bool on) override { marks.emplace_back(index, on); }
        std::string loaded;
        std::vector<std::pair<int32_t, bool>> marks;
    };
    auto& info = card.GetGameObject().AddComponent<RecordingInfoCard>();
    taskCard.outOfTaskList = true;
    taskCard.LoadTask(World().settings->GetTaskByIdentifier("B1"));
    taskCard.ToggleCheckMark(0, false);
    EXPECT_EQ(info.loaded, "B1");
    EXPECT_EQ(info.marks, (std::vector<std::pair<int32_t, bool>>{{0, false}}));
    EXPECT_EQ(card.Model()->GetId(), "A1") << "the list card's presenter is not touched";
    EXPECT_TRUE(ready(1));
}

TEST_F(TaskCardTest, TheScreenFindsTheFirstActiveCardOfACharacter) {
    constexpr const char* rows = R"([{"Type": "A", "Level": 1, "characterName": "Tilda"},
                                     {"Type": "B", "Level": 1, "characterName": "Marla"},
                                     {"Type": "C", "Level": 1, "characterName": "Marla"}])";
    const std::string save =
        R"({"Tasks": [{"TaskID": "A1", "IsActive": true}, {"TaskID": "B1", "IsActive": true},
                                           {"TaskID": "C1", "IsActive": true}]})";
    auto* list = GameObject::Create("Content", &Root());
    popup->content = &list->GetTransform();
    std::vector<TaskCardPresenter*> cards;
    for (const char* id : {"A1", "B1", "C1"}) {
        cards.push_back(&Card(rows, save, id));
        cards.back()->GetTransform().SetParent(&list->GetTransform(), false);
    }

    EXPECT_EQ(popup->GetTaskViewByCharacterName("Marla").GetOrElse(nullptr), cards[1]);
    EXPECT_EQ(popup->GetTaskViewByCharacterName("Tilda").GetOrElse(nullptr), cards[0]);
    EXPECT_FALSE(popup->GetTaskViewByCharacterName("marla").HasValue());
    cards[1]->GetGameObject().SetActive(false);
    EXPECT_EQ(popup->GetTaskViewByCharacterName("Marla").GetOrElse(nullptr), cards[2]);
}

TEST_F(TaskCardTest, GetCharacterNameIsEmptyWithoutATask) {
    auto* object = GameObject::Create("Bare", &Root());
    EXPECT_EQ(object->AddComponent<TaskCardPresenter>().GetCharacterName(), "");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression
